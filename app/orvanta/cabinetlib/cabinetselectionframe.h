#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QSize>

class CabinetData;
class ComboBoxEx;
class LabelEx;
class QComboBox;
class SpinBoxEx;

// Picks one cabinet type of the library: a maker list and the maker's types
// listed as name + "(" + width + "," + height + ")".
class CabinetSelectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CabinetSelectionFrame(QWidget *parent = nullptr);

    void updateComboxData();
    void updateLanguage();
    QString getCurrentManufacturerText() const;
    QString getCurrentType() const;
    // The library's entries of the current maker, in library order.
    QList<CabinetData *> getCurrentCabinetInfo() const;
    int getNCurCabinetWidth() const { return m_width; }
    int getNCurCabinetHeight() const { return m_height; }

    QComboBox *manufacturerBox() const { return m_makerBox; }
    QComboBox *typeBox() const;

    static QString typeText(const CabinetData *record);
    // The type name: the text before its first "(".
    static QString typeName(const QString &typeText);

signals:
    void signal_selectCabinetSizeChanged(const QSize &size);

public slots:
    void slot_manufacturerNameCurrentIndexChanged(const QString &maker);
    void slot_UpdateType(const QString &type);

private:
    void createManufactureUI();
    void createTypeUI();
    void setComboBoxScroll();
    void fillTypes(const QString &maker);

    QList<CabinetData *> m_cabinets;
    QMap<QString, QList<CabinetData *>> m_byMaker;
    QString m_style;
    int m_width = 0;
    int m_height = 0;
    LabelEx *m_makerLabel = nullptr;
    LabelEx *m_typeLabel = nullptr;
    QComboBox *m_makerBox = nullptr;
    ComboBoxEx *m_typeBox = nullptr;
};

// Columns and rows of a block of cabinets, kept within 30000 px on each axis
// and 2500 cabinets in all.
class CreateScreenSizeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CreateScreenSizeFrame(QWidget *parent = nullptr);

    int getCabinetCol() const;
    int getCabinetRow() const;
    void updateLanguage();
    SpinBoxEx *columnBox() const { return m_colBox; }
    SpinBoxEx *rowBox() const { return m_rowBox; }

    static constexpr int MaxPixels = 30000;
    static constexpr int MaxCabinets = 2500;

public slots:
    // The cabinet's pixel size.
    void slot_setScreenSize(const QSize &size);
    void slot_cabinetRowChanged(int rows);
    void slot_cabinetColChanged(int columns);

private:
    void buildUI();

    int m_width = 104;
    int m_height = 104;
    LabelEx *m_colLabel = nullptr;
    LabelEx *m_rowLabel = nullptr;
    SpinBoxEx *m_colBox = nullptr;
    SpinBoxEx *m_rowBox = nullptr;
};
