/*
 * Declares the dialog in which screens are placed on the source and a canvas background is chosen.
 * A caller fills it through the setters, runs it, and takes the results from two signals that are
 * sent on confirmation. The getters for controls hand out the live widgets, so changing one
 * through them has the same effect as user input. Position and background state pass between
 * canvas and controls through the slots.
 */
#pragma once

#include "screeninfoindevice.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QUuid>

class CabinetButton;
class ComboBoxEx;
class DeviceBaseInfo;
class LabelEx;
class PushButtonEx;
class QToolButton;
class SourceView;
class SpinBoxEx;

// The source mapping: the input source of a sending card as a canvas on
// which each of the card's screens is a rectangle the user places, with
// the canvas background. Confirming hands the screens with their new
// offsets and the background settings back.
class sourceMapDialog : public QDialog
{
    Q_OBJECT
public:
    sourceMapDialog(QWidget *parent, double sourceWidth, double sourceHeight);
    ~sourceMapDialog() override;

    void setItemInScreenIndex(const QMap<QUuid, QString> &labels);
    // Hands the list to the canvas; the dialog keeps no copy of its own.
    void setLsRectItem(const QList<ScreenInfoInDevice *> &screens);
    void setCurrentDevice(DeviceBaseInfo *device);
    void setBackgroundGridColor(const QColor &color);
    void setBackgroundImagePath(const QString &path);
    // Call after the colour and path setters, since changing the type applies both to the canvas.
    void setBackgroundType(int type);

    // Follows the combo box at once, so it may hold a choice that has not been confirmed.
    int backgroundType() const { return m_backgroundType; }
    QColor gridColor() const { return m_gridColor; }
    QString imagePath() const { return m_imagePath; }

    SourceView *canvas() const { return m_canvas; }
    SpinBoxEx *xField() const { return m_xSpin; }
    SpinBoxEx *yField() const { return m_ySpin; }
    ComboBoxEx *backgroundSelector() const { return m_backgroundCombo; }
    CabinetButton *selectButton() const { return m_selectButton; }
    LabelEx *deviceLabel() const { return m_deviceLabel; }
    QToolButton *zoomInButton() const { return m_zoomInButton; }
    QToolButton *zoomOutButton() const { return m_zoomOutButton; }
    QToolButton *oneToOneButton() const { return m_oneToOneButton; }
    QToolButton *fitButton() const { return m_fitButton; }
    PushButtonEx *confirmButton() const { return m_confirmButton; }
    PushButtonEx *cancelButton() const { return m_cancelButton; }

signals:
    // The list may contain null entries. smallest holds the least x and the least y, taken
    // separately. Not sent when no screen is present.
    void sendData(const QList<ScreenInfoInDevice *> &screens, const QPoint &smallest);
    // Type is 0 for default, 1 for grid and 2 for picture. Colour and path are sent whatever the
    // type, so the unused ones are not lost.
    void signals_backgroundParaChanged(int backgroundType, const QColor &color, const QString &path);

public slots:
    void on_zoomInClicked();
    void on_zoomOutClicked();
    void on_onePastOneClicked();
    void on_fitClicked();
    void on_updateToolBar();
    void on_currentIndexChanged(int index);
    void on_selectBtnClicked();
    void on_sourcePosChange(int x, int y);
    void on_xValueChanged(int value);
    void on_yValueChanged(int value);
    void on_confirmBtnClicked();
    // Lowers or raises the upper limits of the position fields without reporting a cut value as an
    // edit.
    void on_setMappingMaxPos(int x, int y);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *makeToolButton(const QString &tip, const QString &normal, const QString &hover,
                                const QString &pressed, const QString &disabled);
    LabelEx *makeCaption(const QString &text, bool centred);
    void chooseColor();
    void choosePicture();
    void showGreyLook();
    void showPictureLook();
    void showGridLook();

    double m_sourceWidth;
    double m_sourceHeight;
    // The same grey as the default background, used for the grid until a colour is set or chosen.
    QColor m_gridColor = QColor(126, 126, 126);
    // Invalid until a colour is set or chosen; chooseColor tests for that before going back to it.
    QColor m_savedGridColor;
    QString m_imagePath;
    int m_backgroundType = 0;
    // Holds for one index change, letting a saved picture open without the file dialog.
    bool m_openingInPicture = false;
    // Limits the automatic fit to the first show.
    bool m_shownOnce = false;

    SourceView *m_canvas = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QToolButton *m_oneToOneButton = nullptr;
    QToolButton *m_fitButton = nullptr;
    LabelEx *m_deviceLabel = nullptr;
    SpinBoxEx *m_xSpin = nullptr;
    SpinBoxEx *m_ySpin = nullptr;
    ComboBoxEx *m_backgroundCombo = nullptr;
    CabinetButton *m_selectButton = nullptr;
    PushButtonEx *m_confirmButton = nullptr;
    PushButtonEx *m_cancelButton = nullptr;
    // The settings' captions, one column as wide as the longest.
    QList<QWidget *> m_captions;
};
