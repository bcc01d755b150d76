#pragma once

#include "shell/areas.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ColourTab;
class DeviceBaseInfo;
class MainWindow;
class ScreenDataInEditZone;
class ScreenEditorArea;
class MultiBatchAdjustDialog;
class MultiBatchAdjustMainWidget;
class QDialog;
class QEventLoopLocker;
class SeamAdjustMainWidget;

// The device page's calibration tools as the window opens them: the seam
// adjustment window, the seam file restore and the multi-batch adjustment.
class MainWindowColourTools : public ColourToolsArea
{
public:
    // The window's device list, and the screens last read from the hardware
    // (may be null).
    using DevicesProvider = std::function<QList<DeviceBaseInfo *>()>;
    using ScreensProvider = std::function<QList<ScreenDataInEditZone *> *()>;
    MainWindowColourTools(MainWindow *window, ScreenEditorArea *editor, DevicesProvider devices,
                          ScreensProvider screens);
    ~MainWindowColourTools() override;

    // The test pattern and the screen brightness dialog's targets are the
    // colour page's.
    void setColourPage(ColourTab *page) { m_colourPage = page; }
    bool testPattern(int index) override;
    bool brightnessSenders() override;
    bool seamAdjust() override;
    bool seamRestore() override;
    bool multiBatchAdjust() override;
    bool isWindowHiddenForTool() const override;
    QWidget *toolWindow() const override;
    // The open seam window, or null.
    SeamAdjustMainWidget *seamWindow() const;

    // The scene uuid (text form) of every screen tab to the tab's text.
    QMap<QString, QString> screenNames() const;
    // The cards' screens in the project's screen order; screens the project
    // does not have follow in the order the cards gave them.
    QList<ScreenDataInEditZone *> *screensInProjectOrder();

    // Online devices and screens read from the hardware, as the tools that
    // drive the cards need them; false after telling the user why not.
    bool hardwareScreensReady() const;

    using Informer = std::function<void(const QString &title, const QString &text, const QString &button)>;
    void setInformer(Informer informer) { m_inform = std::move(informer); }
    // Runs the multi-batch entry dialog; tests replace the modal run.
    using DialogRunner = std::function<void(QDialog *dialog)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    MultiBatchAdjustDialog *multiBatchDialog() const;
    MultiBatchAdjustMainWidget *multiBatchWindow() const;

private:
    // The entry dialog chose manual (0) or automatic adjustment.
    void openMultiBatchWindow(int index);
    // The adjustment window took the main window's place, or gives it back.
    void hideWindowForAdjustment();
    void showWindowAfterAdjustment();

    MainWindow *m_window;
    ScreenEditorArea *m_editor;
    DevicesProvider m_devices;
    ScreensProvider m_screens;
    QList<ScreenDataInEditZone *> m_orderedScreens;
    Informer m_inform;
    QPointer<SeamAdjustMainWidget> m_seamWindow;
    ColourTab *m_colourPage = nullptr; // a child of the window, which outlives this
    DialogRunner m_runDialog;
    QPointer<MultiBatchAdjustDialog> m_multiBatchDialog;
    QPointer<MultiBatchAdjustMainWidget> m_multiBatchWindow;
    // The hardware screens the adjustment runs over; the publisher keeps them.
    QList<ScreenDataInEditZone *> *m_multiBatchScreens = nullptr;
    // Held while the main window is hidden for the adjustment: closing the
    // last visible window then does not end the program.
    std::unique_ptr<QEventLoopLocker> m_keepRunning;
};
