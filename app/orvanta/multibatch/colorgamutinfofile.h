#pragma once

#include "multibatchdata.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>

#include <exception>

// A value element that the colour gamut reader needs is missing.
class NullDomNodeException : public std::exception
{
public:
    NullDomNodeException(const QString &function, const QString &error);
    const char *what() const noexcept override { return m_message.constData(); }

private:
    QByteArray m_message;
};

// XML form of a colour gamut information record (QtXml DOM).
class SerializeColorGamutInfo
{
public:
    static const QMap<int, QString> s_ColorNameDict;
    static const QMap<QString, int> s_ColorTypeDict;

    // Limits on what a read document may hold; the files come from other
    // installations and are not trusted.
    static constexpr int MaxItemsPerSection = 1024;
    static constexpr int MaxTextLength = 1024;
    static constexpr int MaxCoefficient = 2047;

    QString saveToXmlString(const ColorGamutInfo &info);
    // A new record that the caller owns. Throws NullDomNodeException for a
    // missing element; a refused value or an oversized section gives null.
    ColorGamutInfo *loadFromXmlString(const QString &text);

    bool saveToXmlFile(const ColorGamutInfo &info, const QString &path);
    ColorGamutInfo *loadFromXmlFile(const QString &path);

    void addInstruction();
    QDomElement addRootNode();
    void addBatchColorGamutNodes(QDomElement &root);
    void addExtendCoefResultNodes(QDomElement &root);
    void addDicBatchNameNodes(QDomElement &root);
    void addExtendCGNodes(QDomElement &root);
    void addBatchSDataNodes(QDomElement &root);
    QDomElement addTextNode(const QString &tag, const QString &text, QDomElement &parent);

    void makeBatchColorGamutObject(const QDomElement &root, ColorGamutInfo *info);
    void makeExtendCoefResultObject(const QDomElement &root, ColorGamutInfo *info);
    void makeDicBatchNameObject(const QDomElement &root, ColorGamutInfo *info);
    void makeExtendCGObject(const QDomElement &root, ColorGamutInfo *info);
    void makeBatchSDataObject(const QDomElement &root, ColorGamutInfo *info);
    void makeBatchColorGamutObjectItem(const QDomElement &item, ColorGamutInfo *info);
    void makeExtendCoefResultObjectItem(const QDomElement &item, ColorGamutInfo *info);
    void makeDicBatchNameObjectItem(const QDomElement &item, ColorGamutInfo *info);
    void makeBatchSDataObjectItem(const QDomElement &item, ColorGamutInfo *info);
    GunMeasurementPrecision *makeBatchSDataObjectSubItem(const QDomElement &element);

    static QDomElement findNodeByTagName(const QDomElement &start, const QString &tag);
    static QString getNodeText(const QString &tag, const QDomElement &element);
    static double getNodeDouble(const QString &tag, const QDomElement &element);
    static int getNodeInt(const QString &tag, const QDomElement &element);
    static int getNodeEnum(const QString &tag, const QDomElement &element);
    static QPoint getNodePoint(const QString &tag, const QDomElement &element);
    static QSize getNodeSize(const QString &tag, const QDomElement &element);

private:
    QDomDocument m_doc;
    QDomElement m_root;
    ColorGamutInfo m_info;
};

// The enciphered ".lxy" file.
class ColorGamutInfoOpertion
{
public:
    // Larger files are refused before they are read.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    ColorGamutInfo *loadFromXmlFile(const QString &path);
    bool saveToXmlFile(const QString &path, const ColorGamutInfo &info, QString *reason = nullptr);

    QString decryptFromBase64(const QString &text);
    QString encryptToBase64(const QString &text);
};
