#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Tovel {

// One row of the overview's model table.
struct stgFilePip
{
    int modelId = 0;
    QStringList photos;
    QString name;
    QString description;
};

// A record of four plain properties; the page builds its table in code.
class FilePip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Id MEMBER m_iId)
    Q_PROPERTY(int ModelID MEMBER m_iModelId)
    Q_PROPERTY(QString view MEMBER m_strView)
    Q_PROPERTY(QString info MEMBER m_strInfo)
public:
    explicit FilePip(QObject *parent = nullptr) : QObject(parent) {}

    int m_iId = 0;
    int m_iModelId = 0;
    QString m_strView;
    QString m_strInfo;
};

// Draws the model's photo with its name and description under it.
class PixItem : public QGraphicsItem
{
public:
    explicit PixItem(QSize size);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void setItemRect(QRect rect);
    bool LoadPicuture(const stgFilePip &row);
    void setPPixMap(const QString &path);
    void setStrName(const QString &name) { m_strName = name; }
    void setStrDescInfo(const QString &text) { m_strDesc = text; }

    QRect itemRect() const { return m_rect; }
    const QPixmap &picture() const { return m_pixmap; }
    QString name() const { return m_strName; }
    QString description() const { return m_strDesc; }
    bool loaded() const { return m_bLoaded; }
    // Where paint draws the picture, the name and the description.
    QRect pictureRect() const;
    QRect nameRect() const;
    QRect descriptionRect() const;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    static QFont nameFont();

    QRect m_rect;
    QSize m_size{-1, -1};
    QPixmap m_pixmap;
    QString m_strName;
    QString m_strDesc;
    bool m_bLoaded = false;
    int m_iIndex = 0;
};

} // namespace Tovel
