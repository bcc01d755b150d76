/*
 * Declares one button class for four uses, with the use fixed at construction. Its state falls
 * into the cabinet's values, the colours and borders of the style sheets, and the flags of plug-in
 * mode. Look setters take effect at once by rebuilding a sheet, whereas most value setters merely
 * store and become visible to others through the signals of a press or release. Subclasses can
 * replace the blocking drag call and leave the rest of the mouse handling as it is.
 */
#pragma once

#include "controls_export.h"
#include "structcabinet.h"

#include <QColor>
#include <QSize>
#include <QToolButton>
#include <QVariant>

class QDrag;

// A tool button standing for a cabinet type or a port's group of equal
// cabinets: draws a proportional preview and starts the cabinet drag.
class CONTROLS_EXPORT CabinetButton : public QToolButton
{
    Q_OBJECT
public:
    // The kind selects the path through the class: the first two use the cabinet sheet and draw a
    // preview, AddCabinet has a sheet of its own, and PlainButton is left to its style.
    enum ButtonType { RowCabinet = 0, CabinetTypeButton = 1, AddCabinet = 2, PlainButton = 3 };

    CabinetButton(QWidget *parent, ButtonType type);

    ButtonType buttonType() const { return m_type; }

    // Hides the base class's setText, which is not virtual. A call through a base pointer would
    // set the text uncut and leave m_fullText behind.
    void setText(const QString &text);
    // The caption as it was given, where the base class would return the cut one.
    QString text() const { return m_fullText; }
    // The width a plain button needs to show `text` whole within its style's
    // margins, and at least `minimum`.
    int widthForText(const QString &text, int minimum = 0) const;

    // Cabinet look (types 0 and 1).
    void setCabinetNormalBgColor(const QColor &c);
    void setCabinetHoverBgColor(const QColor &c);
    void setCabinetPressedBgColor(const QColor &c);
    void setCabinetNormalFontColor(const QColor &c);
    void setCabinetHoverFontColor(const QColor &c);
    void setCabinetPressedFontColor(const QColor &c);
    void setCabinetHoverBorderColor(const QColor &c);
    void setCabinetPressedBorderColor(const QColor &c);
    void setCanbinetNormalBorder(int px);
    void setCanbinetHoverBorder(int px);
    void setCanbinetPressedBorder(int px);
    QColor cabinetNormalBgColor() const { return m_normalBg; }
    QColor cabinetHoverBgColor() const { return m_hoverBg; }
    QColor cabinetPressedBgColor() const { return m_pressedBg; }
    QColor cabinetNormalFontColor() const { return m_normalFont; }
    QColor cabinetHoverFontColor() const { return m_hoverFont; }
    QColor cabinetPressedFontColor() const { return m_pressedFont; }
    QColor cabinetHoverBorderColor() const { return m_hoverBorder; }
    QColor cabinetPressedBorderColor() const { return m_pressedBorder; }
    int canbinetNormalBorder() const { return m_normalBorderWidth; }
    int canbinetHoverBorder() const { return m_hoverBorderWidth; }
    int canbinetPressedBorder() const { return m_pressedBorderWidth; }

    // Add look (type 2).
    void setCabinetAddNormalBgColor(const QColor &c);
    void setCabinetAddHoverBgColor(const QColor &c);
    void setCabinetAddPressedBgColor(const QColor &c);
    void setCabinetAddDisabledBgColor(const QColor &c);
    QColor getCabinetAddNormalBgColor() const { return m_addNormal; }
    QColor getCabinetAddHoverBgColor() const { return m_addHover; }
    QColor getCabinetAddPressedBgColor() const { return m_addPressed; }
    QColor getCabinetAddDisabledBgColor() const { return m_addDisabled; }

    // Takes effect the next time the mouse enters or leaves the button.
    void setIsChangeMouseStyle(bool custom) { m_customCursor = custom; }

    // Cabinet values.
    void setCabinetSize(int width, int height);
    void setCabinetWidth(int width);
    void setCabinetHeight(int height);
    int cabinetWidth() const { return m_cabinetWidth; }
    int cabinetHeight() const { return m_cabinetHeight; }
    void setCabinetName(const QString &name) { m_cabinetName = name; }
    QString getCabinetName() const { return m_cabinetName; }
    void setMakerName(const QString &name) { m_makerName = name; }
    QString getMakerName() const { return m_makerName; }
    void setConfigFilePath(const QString &path) { m_configFilePath = path; }
    QString getConfigFilePath() const { return m_configFilePath; }
    void setCabinetuisize(float v) { m_uiSize = v; }
    float getCabinetuisize() const { return m_uiSize; }
    void setCabinetuiHsize(float v) { m_uiHsize = v; }
    float getCabinetuiHsize() const { return m_uiHsize; }
    void setCabinetweight(float v) { m_weight = v; }
    float getCabinetweight() const { return m_weight; }
    void setCabinetpower(int v) { m_power = v; }
    int getCabinetpower() const { return m_power; }
    void setCabinetVoltage(int v) { m_voltage = v; }
    int getCabinetVoltage() const { return m_voltage; }
    void setCabinetPointspace(float v) { m_pointSpace = v; }
    float getCabinetPointspace() const { return m_pointSpace; }
    void setCabinetCount(int count);
    int cabinetCount() const { return m_count; }
    // For the owner's use alone: neither drawing nor mouse handling reads it. It is -1 until set.
    void setCabinetInitCount(int count) { m_initCount = count; }
    int getCabinetInitCount() const { return m_initCount; }
    // Decides more than the drawing: it also selects which signal a release sends, lets a press
    // announce the record, and is required for a cabinet drag. It asks for no repaint.
    void setIsDrawCabinetCount(bool draw) { m_drawCount = draw; }
    bool isDrawCabinetCount() const { return m_drawCount; }
    // Replaces the record and, unless negative, the drawn count. The size, names and other single
    // values keep what their own setters gave them.
    void setCabnetInfo(const StructCabinet &info);
    StructCabinet getCabnetInfo() const { return m_info; }
    // An arbitrary value carried for the owner; the button does not look at it.
    void setData(const QVariant &data) { m_data = data; }
    QVariant data() const { return m_data; }

    // Plug-in mode.
    void setBIsTovel(bool tovel) { m_tovel = tovel; }
    // Serves twice in a drag: as the text of the mime data and as the label painted on the drag
    // picture.
    void setTovelText(const QString &text) { m_tovelText = text; }
    // Selects the drag picture, clear.png with data and save.png without.
    void setIsHasData(bool hasData) { m_hasData = hasData; }
    bool getIsHasData() const { return m_hasData; }
    // The button itself just clears this flag, on a move too short for a drag; setting it is left
    // to the caller.
    void setBTovelDrag(bool drag) { m_tovelDrag = drag; }
    bool getBTovelDrag() const { return m_tovelDrag; }

    // Where the cabinet preview is drawn; empty while the size is unset.
    QRect previewRect() const;
    // The sheet builders read the members and apply nothing, so they can be called at any time to
    // see the current text.
    QString cabinetStyleSheet() const;
    QString cabinetNormalStyleSheet() const;
    QString addStyleSheet() const;

signals:
    // Sent on release by a cabinet button that shows no count.
    void notifyAddCabineModel(QSize size, QString makerName, QString cabinetName, float uiSize, float uiHsize,
                              float weight, int power, int voltage, float pointSpace, QString configFilePath);
    // Sent on release by a cabinet button that shows its count, with the record brought up to
    // date.
    void signal_notifyAddBeenTakenCabinetModel(StructCabinet info);
    // Sent on the left press of a counted button, with the record as last stored.
    void signal_notifyChangedPortInfo(StructCabinet info);

protected:
    void paintEvent(QPaintEvent *event) override;
    // A new font or size cuts the whole text again.
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Cuts the caption again from m_fullText, and leaves a text that fits and was not cut alone.
    void recut();
    // Pixels available to the caption at the present width.
    int textRoom() const;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

    // Runs a drag to its end; a seam so that tests need no drag loop.
    virtual Qt::DropAction execDrag(QDrag *drag);

private:
    bool isCabinetKind() const { return m_type == RowCabinet || m_type == CabinetTypeButton; }
    // Height of the strip at the bottom that the preview leaves free for the size label.
    int bandHeight() const { return m_type == CabinetTypeButton ? 12 : 20; }
    void rebuildCabinetSheet();
    void rebuildAddSheet();

    ButtonType m_type;
    // Zero means not given yet; the setters cannot bring it back to zero.
    int m_cabinetWidth = 0;
    int m_cabinetHeight = 0;
    QString m_cabinetName;
    QString m_makerName;
    QString m_configFilePath;
    float m_uiSize = 500.0f;
    float m_uiHsize = 500.0f;
    float m_weight = 5.0f;
    int m_power = 10;
    int m_voltage = 220;
    float m_pointSpace = 0.01f;
    int m_count = 0;
    int m_initCount = -1;
    bool m_drawCount = false;
    // Travels whole with the drag and the counted signals, while m_count is the number that gets
    // drawn.
    StructCabinet m_info;
    // Set by a left press and cleared once a cabinet button has handled the release.
    bool m_pressed = false;
    // In the button's own coordinates, noted for cabinet kinds at the press; mouseMoveEvent
    // measures the drag distance from it.
    QPoint m_pressPos;
    QString m_fullText;

    QColor m_normalBg{44, 46, 52};
    QColor m_hoverBg{101, 124, 152};
    QColor m_pressedBg{66, 145, 240};
    // Equal to the normal background by default, and without a setter.
    QColor m_disabledBg{44, 46, 52};
    QColor m_normalFont{0, 0, 0};
    QColor m_hoverFont{218, 218, 218};
    QColor m_pressedFont{218, 218, 218};
    QColor m_hoverBorder{67, 130, 206};
    QColor m_pressedBorder{7, 103, 170};
    int m_normalBorderWidth = 0;
    int m_hoverBorderWidth = 1;
    int m_pressedBorderWidth = 1;

    QColor m_addNormal{48, 50, 56};
    QColor m_addHover{62, 62, 62};
    QColor m_addPressed{26, 26, 26};
    // Equal to the normal colour by default, so that the disabled picture makes the difference.
    QColor m_addDisabled{48, 50, 56};

    bool m_customCursor = false;
    bool m_tovel = false;
    QString m_tovelText;
    bool m_hasData = false;
    bool m_tovelDrag = false;
    QVariant m_data;
};
