#pragma once

#include "baredialog.h"
#include "cabinetinfo.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

#include "correctionpreprocessingaccessor.h"
class IOrvServerBaseProxy;
class QLineEdit;
class QRadioButton;
class QTimer;
class QToolButton;
class ScreenDataInEditZone;

namespace Orvanta {
namespace MultiBatchUtils {
class ProcessingWidget;
}
} // namespace Orvanta

// Starts a multi-batch adjustment: manual, or applied from a colour gamut
// file. Puts the cards of the edited screens into correction preprocessing
// and tells the main window which way to open the adjustment window. Every
// failure leaves preprocessing again, so no screen stays in it.
class MultiBatchAdjustDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit MultiBatchAdjustDialog(QWidget *parent = nullptr);
    ~MultiBatchAdjustDialog() override;

    void initData(QList<ScreenDataInEditZone *> *screens);
    // Takes the screens out of correction; false when no leave can report
    // (signal_exitCorrectionProcessing follows a true only).
    bool exitCorrectionProcessing();
    void updateLanuage();
    // reason: why the file gave no batches and what to do, for the user;
    // empty where only the initialisation failure can be said.
    static bool loadAdjustFile(const QString &path, QString *reason = nullptr);
    void accept() override;

    // Waits for entering and leaving, in milliseconds before the time scale.
    static constexpr int ResultDeadlineMs = 120000;
    static void setTimeScale(double scale);
    // Seams: the link the accessors use, and the open-file dialog.
    void setLinkProxy(IOrvServerBaseProxy *proxy) { m_proxy = proxy; }
    using FileChooser = std::function<QString(QWidget *)>;
    static void setFileChooser(const FileChooser &chooser);

    QMap<QString, QList<CabinetInfo>> screenMap() const { return m_screenMap; }
    CorrectionPreprocessingAccessor *accessor() const { return m_accessor; }
    QRadioButton *manualRadioButton() const { return m_manualRadio; }
    QRadioButton *fileRadioButton() const { return m_fileRadio; }
    QLineEdit *filePathEdit() const { return m_filePathEdit; }
    QToolButton *fileSelectButton() const { return m_fileSelectBtn; }
    Orvanta::MultiBatchUtils::ProcessingWidget *processingWidget() const { return m_processing; }
    QTimer *deadlineTimer() const { return m_deadline; }

signals:
    void signal_multiBatchAdjustClicked(int index);
    void signal_exitCorrectionProcessing(bool res);

public slots:
    void slot_oKButtonClicked();
    void slot_fileSelectBtnclicked();
    void slot_manualAdjustRadioButtonClicked();
    void slot_applyFileAdjustClicked();
    void slot_enterCorrectionPreprocessing(const QMap<QString, bool> &mapRes);
    void slot_exitCorrectionPreprocessing(const QMap<QString, bool> &mapRes);

private:
    enum class Waiting { Nothing, Enter, Exit, ExitAfterFailure };
    void setFileWidgetsEnabled(bool on);
    void showTips(const QString &text);
    void leaveAfterFailure();
    void onDeadline();
    void startWaiting(Waiting what);
    void retireAccessor();

    QRadioButton *m_manualRadio = nullptr;
    QRadioButton *m_fileRadio = nullptr;
    QLineEdit *m_filePathEdit = nullptr;
    QToolButton *m_fileSelectBtn = nullptr;
    Orvanta::MultiBatchUtils::ProcessingWidget *m_processing = nullptr;
    QTimer *m_deadline = nullptr;
    QPointer<CorrectionPreprocessingAccessor> m_accessor;
    IOrvServerBaseProxy *m_proxy = nullptr;
    QMap<QString, QList<CabinetInfo>> m_screenMap;
    Waiting m_waiting = Waiting::Nothing;
    bool m_acceptAllowed = false;
};
