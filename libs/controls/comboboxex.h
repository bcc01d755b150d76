/*
 * Declares a combo box whose rows are widgets with a picture and a text, along with those row
 * widgets. A row reports itself through showContent(), whose arguments match the box's
 * onShowContent() slot, so the two can be connected directly. The box keeps its own record of the
 * current picture and text beside the state QComboBox holds, and its own pointers to the list
 * widget and the list's items. Those pointers have to follow the list whenever its rows or the
 * list itself are replaced.
 */
#pragma once

#include "controls_export.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QPixmap>

// Pointers are enough for these classes here; code that calls into a returned label, list or item
// includes its header itself.
class QLabel;
class QListWidget;
class QListWidgetItem;
class LabelEx;

// One row of the combo box's image list: a picture and a text.
class CONTROLS_EXPORT ComboboxItem : public QWidget
{
    Q_OBJECT
public:
    ComboboxItem(QWidget *parent, const QPixmap &pixmap, const QString &text, int index);

    QPixmap pixMap() const { return m_pixmap; }
    // Stores the picture without touching m_imageLabel; a caller that wants the label to change as
    // well reaches it through imageLabel().
    void setPixMap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &colour);
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QLabel *imageLabel() const { return m_imageLabel; }
    LabelEx *textLabel() const { return m_textLabel; }

signals:
    void showContent(QPixmap pixmap, QString text, int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    QString m_text;
    QColor m_fontColor{230, 230, 230};
    // Has no initial value here, unlike m_pressed and the label pointers, so the constructor must
    // set it before index() is read.
    int m_index;
    bool m_pressed = false;
    QLabel *m_imageLabel = nullptr;
    LabelEx *m_textLabel = nullptr;
};

// The drop-down list of the dark user interfaces: its whole look comes from
// one style sheet rebuilt from the settings below whenever one changes.
class CONTROLS_EXPORT ComboBoxEx : public QComboBox
{
    Q_OBJECT
public:
    // The arrow paths come in only here: no setter changes them later, and an argument left out
    // stays an empty string.
    ComboBoxEx(QWidget *parent = nullptr, const QString &normalArrow = QString(), const QString &openArrow = QString(),
               const QString &disabledArrow = QString());
    ~ComboBoxEx() override;

    void setControlStyleSheet();
    void addImageItem(const QString &imagePath, const QString &text);
    QString getItemText(int index) const;
    // Hides QComboBox's function of the same name, which is not virtual, as do removeItem() and
    // clear(). A call through a QComboBox pointer runs the base version and bypasses this class's
    // bookkeeping.
    void setCurrentIndex(int index);
    // The closed box shows its current row's picture and text again, after
    // the rows' texts changed.
    void showCurrentRow();
    void removeItem(int index);
    void clear();
    void setComboxEnabled(bool enabled);
    // Virtual in QComboBox, so this override also runs when the base class opens the list.
    void showPopup() override;

    void setBgCurrentItemColor(const QColor &c);
    QColor getBgCurrentItemColor() const { return m_bgCurrent; }
    void setBgListViewItemColor(const QColor &c);
    QColor getBgListViewItemColor() const { return m_bgList; }
    void setBgHoverItemColor(const QColor &c);
    QColor getBgHoverItemColor() const { return m_bgHover; }
    void setBgPressedItemColor(const QColor &c);
    void setBorderNormalColor(const QColor &c);
    void setBorderHoverColor(const QColor &c);
    QColor getBorderHoverColor() const { return m_borderHover; }
    void setBorderPressedColor(const QColor &c);
    void setFontColor(const QColor &c);
    // Reads m_fontList, not m_fontNormal. Both start as 230, 230, 230, so a mix-up of the two
    // getters shows only once one colour has been changed.
    QColor getFontColor() const { return m_fontList; }
    void setNormalFontColor(const QColor &c);
    QColor getNormalFontColor() const { return m_fontNormal; }
    void setHoverFontColor(const QColor &c);
    QColor getHoverFontColor() const { return m_fontHover; }
    void setPressedFontColor(const QColor &c);
    QColor getPressedFontColor() const { return m_fontPressed; }
    void setDisabledFontColor(const QColor &c);
    QColor getDisabledFontColor() const { return m_fontDisabled; }
    void setSelectionBgColor(const QColor &c);
    QColor getSelectionBgColor() const { return m_selectionBg; }
    void setBorderWidth(int w);
    int getBorderWidth() const { return m_borderWidth; }
    void setBorderHoverWidth(int w);
    int getBorderHoverWidth() const { return m_borderHoverWidth; }
    void setBorderPressedWidth(int w);
    int getBorderPressedWidth() const { return m_borderPressedWidth; }
    void setBorderRadius(const int &r);
    void setItemHeight(int h);
    int getItemHeight() const { return m_itemHeight; }
    void setItemWidth(int w);
    int getItemWidth() const { return m_itemWidth; }
    void setListViewWidth(int w);
    int getListViewWidth() const { return m_listViewWidth; }

    QListWidget *getPListWidget() const { return m_listWidget; }
    // Swaps the pointer only: the former list is not deleted, and m_rows still holds the former
    // list's items until setWidgetItemList() replaces them.
    void setPListWidget(QListWidget *list) { m_listWidget = list; }
    QList<QListWidgetItem *> getWidgetItemList() const { return m_rows; }
    void setWidgetItemList(const QList<QListWidgetItem *> &rows) { m_rows = rows; }
    // The text recorded by this class, which is separate from QComboBox::currentText().
    QString getText() const { return m_currentText; }
    QPixmap currentImage() const { return m_currentImage; }
    bool isShowImage() const { return m_showImage; }
    // Like setIsDrawText(), only sets a flag and requests no repaint.
    void setIsChangeImg(bool change) { m_changeImage = change; }
    void setIsDrawText(bool draw) { m_drawText = draw; }
    bool getIsDrawText() const { return m_drawText; }
    void setDefaultPixMap(const QPixmap &pixmap, int x, int y);
    void setNormalAndDisabledPixMap(const QPixmap &normal, const QPixmap &disabled);

signals:
    void signal_clickedItem(int index);

public slots:
    void onShowContent(QPixmap pixmap, QString text, int index);
    void slot_showTooltip(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString col(const QColor &c) const;

    QColor m_bgCurrent{31, 31, 31};
    QColor m_bgList{31, 31, 31};
    QColor m_bgHover{31, 31, 31};
    QColor m_bgPressed{31, 31, 31};
    // Neither this colour nor m_borderDisabled has a setter, so the disabled background and border
    // keep these defaults, while the disabled font colour can be set.
    QColor m_bgDisabled{43, 43, 43};
    QColor m_borderNormal{11, 11, 11};
    QColor m_borderHover{153, 153, 153};
    QColor m_borderPressed{230, 112, 7};
    QColor m_borderDisabled{29, 29, 32};
    QColor m_fontList{230, 230, 230};
    QColor m_fontNormal{230, 230, 230};
    QColor m_fontHover{255, 255, 255};
    QColor m_fontPressed{255, 255, 255};
    QColor m_fontDisabled{76, 76, 76};
    // Starts equal to m_borderPressed but is stored apart: a new accent colour has to be set on
    // both.
    QColor m_selectionBg{230, 112, 7};
    int m_borderWidth = 1;
    int m_borderHoverWidth = 1;
    int m_borderPressedWidth = 1;
    int m_borderRadius = 2;
    int m_itemHeight = 24;
    // Zero until a width is set, so getItemWidth() then returns 0 rather than a measured width;
    // the same goes for m_listViewWidth.
    int m_itemWidth = 0;
    int m_listViewWidth = 0;
    QString m_normalArrow;
    QString m_openArrow;
    QString m_disabledArrow;

    QListWidget *m_listWidget = nullptr;
    // Plain pointers that QList does not delete. A QListWidget deletes its items when it is
    // cleared or destroyed, so entries left here after that dangle.
    QList<QListWidgetItem *> m_rows;
    QPixmap m_currentImage;
    QString m_currentText;
    bool m_showImage = false;
    bool m_changeImage = false;
    bool m_drawText = false;
    QPixmap m_defaultPixmap;
    QPoint m_defaultPos;
    QPixmap m_normalPixmap;
    QPixmap m_disabledPixmap;
};
