/*
 * Runs the entry into correction preprocessing as a small state machine: one request at a time is
 * under way, m_waiting says which, and a single timer limits how long its result may take. OK
 * starts the enter; its result slot then prepares the cards, fills the batch model when a file was
 * chosen, announces the mode and accepts. A failure after OK has started the enter goes through a
 * leave, whose result or timeout is reported by signal_exitCorrectionProcessing. initData has to
 * come before OK, because it creates the accessor that carries out both requests. The batches, the
 * screen list and the operation type live in singletons shared with the adjustment window.
 */
#include "multibatchadjustdialog.h"
#include "serializebatchmodelmanager.h"

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "coefadjuestcmd.h"
#include "colorgamutinfofile.h"
#include "correctionpreprocessingaccessor.h"
#include "multibatchcontroller.h"
#include "multibatchdata.h"
#include "colourcoefficient.h"
#include "multibatchutils.h"
#include "multibatchviewsupport.h"
#include "screendataconvertor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

using Orvanta::MultiBatchUtils::ProcessingWidget;

namespace {
// One factor for all dialogs of the process, kept in a function so that it is initialised on first
// use.
double &timeScaleRef()
{
    static double scale = 1.0;
    return scale;
}

// While the stored function is empty, slot_fileSelectBtnclicked opens the ordinary file dialog.
MultiBatchAdjustDialog::FileChooser &fileChooserRef()
{
    static MultiBatchAdjustDialog::FileChooser chooser;
    return chooser;
}

// A gamut file is taken only with a bounded number of batches and names.
constexpr int MaxFileBatches = 1000;
constexpr int MaxBatchNameLength = 32;

QLabel *splitLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setProperty("MainWidgetSplitLine", true);
    return line;
}
} // namespace

MultiBatchAdjustDialog::MultiBatchAdjustDialog(QWidget *parent)
    : OrvantaSpace::BareDialog(parent)
{
    MultiBatchViews::initResources();
    setFixedSize(400, 250);
    // The title bar and its buttons are tested for null here and in updateLanuage, so the dialog
    // also works without them.
    if (titleBar()) {
        if (QAbstractButton *close = titleBar()->titleButton(4)) {
            close->setIcon(QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        }
        titleBar()->setTitleButtonVisible(0, false);
    }
    if (m_buttonLayout) {
        m_buttonLayout->setSpacing(20);
        m_buttonLayout->setContentsMargins(20, 10, 20, 15);
    }
    okButton()->setFixedSize(70, 30);
    okButton()->setProperty("class", "Active");
    cancelButton()->setFixedSize(70, 30);
    cancelButton()->setProperty("class", "NoActive");
    // OK starts entering; only a successful enter accepts.
    disconnect(okButton(), nullptr, this, nullptr);
    disconnect(cancelButton(), nullptr, this, nullptr);
    connect(okButton(), &QPushButton::clicked, this, &MultiBatchAdjustDialog::slot_oKButtonClicked);
    connect(cancelButton(), &QPushButton::clicked, this, &MultiBatchAdjustDialog::reject);
    setStyleSheet(MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchmainwidget.css")));

    m_manualRadio = new QRadioButton(this);
    m_fileRadio = new QRadioButton(this);
    m_filePathEdit = new QLineEdit(this);
    m_filePathEdit->setFixedSize(180, 30);
    // Without focus the field takes no typing, so the user sets the path through the browse
    // button.
    m_filePathEdit->setFocusPolicy(Qt::NoFocus);
    m_fileSelectBtn = new QToolButton(this);
    m_fileSelectBtn->setFixedSize(30, 30);
    m_fileSelectBtn->setProperty("FileSelectToolButton", true);
    // The browse picture of the program's path fields, dimmed while off.
    QIcon browse;
    browse.addFile(QStringLiteral(":/Resource/Image/dialog/btn_browse_normal.svg"), QSize(), QIcon::Normal);
    browse.addFile(QStringLiteral(":/Resource/Image/dialog/btn_browse_disable.svg"), QSize(), QIcon::Disabled);
    m_fileSelectBtn->setIcon(browse);
    m_fileSelectBtn->setIconSize(QSize(24, 24));

    auto *radios = new QVBoxLayout;
    radios->setSpacing(16);
    radios->addWidget(m_manualRadio, 0, Qt::AlignLeft);
    radios->addWidget(m_fileRadio, 0, Qt::AlignLeft);
    auto *fileRow = new QHBoxLayout;
    fileRow->setContentsMargins(25, 0, 0, 0);
    fileRow->setSpacing(16);
    fileRow->addWidget(m_filePathEdit);
    fileRow->addWidget(m_fileSelectBtn);
    fileRow->addStretch();
    auto *block = new QVBoxLayout;
    block->setContentsMargins(52, 30, 32, 24);
    block->addLayout(radios);
    block->addLayout(fileRow);
    block->addStretch();
    auto *body = new QVBoxLayout;
    body->setContentsMargins(4, 0, 4, 0);
    body->setSpacing(0);
    body->addWidget(splitLine(this));
    body->addLayout(block);
    body->addWidget(splitLine(this));
    setLayout(body);

    connect(m_manualRadio, &QRadioButton::clicked, this, &MultiBatchAdjustDialog::slot_manualAdjustRadioButtonClicked);
    connect(m_fileRadio, &QRadioButton::clicked, this, &MultiBatchAdjustDialog::slot_applyFileAdjustClicked);
    connect(m_fileSelectBtn, &QToolButton::clicked, this, &MultiBatchAdjustDialog::slot_fileSelectBtnclicked);

    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &MultiBatchAdjustDialog::onDeadline);

    m_manualRadio->setChecked(true);
    // setChecked does not emit clicked, so the slot that normally switches the file widgets does
    // not run and their state is set by hand. initData does the same.
    setFileWidgetsEnabled(false);
    updateLanuage();
    m_processing = new ProcessingWidget(this);
}

MultiBatchAdjustDialog::~MultiBatchAdjustDialog()
{
    // Covers the current accessor, which was created without a parent. One retired while still
    // running is a child of the dialog and is deleted with it.
    delete m_accessor;
}

void MultiBatchAdjustDialog::setTimeScale(double scale)
{
    timeScaleRef() = scale;
}

void MultiBatchAdjustDialog::setFileChooser(const FileChooser &chooser)
{
    fileChooserRef() = chooser;
}

void MultiBatchAdjustDialog::updateLanuage()
{
    setWindowTitle(tr("多批次调节"));
    if (titleBar())
        if (QAbstractButton *close = titleBar()->titleButton(4))
            close->setToolTip(tr("关闭"));
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
    m_manualRadio->setText(tr("手动调整"));
    m_fileRadio->setText(tr("应用文件调整"));
}

void MultiBatchAdjustDialog::setFileWidgetsEnabled(bool on)
{
    m_filePathEdit->setEnabled(on);
    m_fileSelectBtn->setEnabled(on);
}

// Detaches the current accessor so that a new one can take its place. The member is cleared and
// the connections are cut before anything else, so a late result of the old run cannot reach the
// slots and be taken for one of the new accessor.
void MultiBatchAdjustDialog::retireAccessor()
{
    if (!m_accessor)
        return;
    CorrectionPreprocessingAccessor *old = m_accessor;
    m_accessor = nullptr;
    disconnect(old, nullptr, this, nullptr);
    // An accessor still running keeps running until it has reported (an
    // entry is followed by its leave), and goes with the dialog at the latest.
    if (old->isRunning()) {
        old->setParent(this);
        // deleteLater instead of delete, because the accessor is still inside its own signal when
        // this fires.
        connect(old, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing, old, &QObject::deleteLater);
    } else {
        delete old;
    }
}

// Resets the dialog for a new round: inputs, waiting state, timer and overlay first, then the
// screen map, and last a new accessor built from that map. A null list gives an empty map, and the
// accessor is created all the same.
void MultiBatchAdjustDialog::initData(QList<ScreenDataInEditZone *> *screens)
{
    m_filePathEdit->clear();
    m_manualRadio->setChecked(true);
    setFileWidgetsEnabled(false);
    m_acceptAllowed = false;
    m_deadline->stop();
    m_waiting = Waiting::Nothing;
    m_processing->hide();

    m_screenMap.clear();
    if (screens) {
        for (ScreenDataInEditZone *screen : *screens) {
            if (!screen)
                continue;
            // The cabinets are copied by value, so the map does not follow later changes to the
            // caller's objects. Null cabinets are dropped.
            QList<CabinetInfo> copies;
            for (CabinetInfo *cabinet : screen->cabinets)
                if (cabinet)
                    copies << *cabinet;
            // The last cabinet names the screen. A screen without cabinets, or with a null last
            // one, goes under an empty key, and a second screen with the same key replaces the
            // first.
            const QString key = screen->cabinets.isEmpty() || !screen->cabinets.last()
                                    ? QString()
                                    : screen->cabinets.last()->getScreenName();
            m_screenMap.insert(key, copies);
        }
    }
    retireAccessor();
    BatchAdjustScreen::instance()->setScreenlist(screens);
    m_accessor = new CorrectionPreprocessingAccessor(m_screenMap, m_proxy);
    connect(m_accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing, this,
            &MultiBatchAdjustDialog::slot_enterCorrectionPreprocessing);
    connect(m_accessor, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing, this,
            &MultiBatchAdjustDialog::slot_exitCorrectionPreprocessing);
}

void MultiBatchAdjustDialog::showTips(const QString &text)
{
    MultiBatchViews::warningBox(this, tr("提示"), text, tr("确定"));
}

// Notes which result is expected and starts the timer anew; a wait already running is replaced. A
// scale of 0.001 turns the 120000 ms into 120 ms, and the lower bound of 1 keeps a tiny or zero
// scale from giving a zero interval.
void MultiBatchAdjustDialog::startWaiting(Waiting what)
{
    m_waiting = what;
    m_deadline->start(qMax(1, int(std::lround(ResultDeadlineMs * timeScaleRef()))));
}

void MultiBatchAdjustDialog::slot_oKButtonClicked()
{
    // Withdrawn at each click, so a permission from an earlier round cannot let accept through.
    m_acceptAllowed = false;
    if (m_waiting != Waiting::Nothing || !m_accessor)
        return;
    if (m_fileRadio->isChecked() && m_filePathEdit->text().isEmpty()) {
        showTips(tr("文件路径为空，请重新选择。"));
        return;
    }
    m_processing->setTextLabelValue(tr("正在初始化..."));
    m_processing->show();
    // Set before the request goes out: a result reported from within the call would otherwise find
    // Waiting::Nothing and be dropped.
    startWaiting(Waiting::Enter);
    m_accessor->EnterCorrectionPreprocessing();
}

// Handles the result of the enter. One screen that failed fails the whole entry, even when the
// others succeeded, and leads to the leave. After that the order is fixed: coefficients are
// reloaded, the correction switch is turned off, the file is loaded if one was chosen, and the
// mode is announced.
void MultiBatchAdjustDialog::slot_enterCorrectionPreprocessing(const QMap<QString, bool> &mapRes)
{
    if (m_waiting != Waiting::Enter)
        return; // late or foreign result
    m_deadline->stop();
    m_waiting = Waiting::Nothing;
    m_processing->hide();
    for (auto it = mapRes.cbegin(); it != mapRes.cend(); ++it) {
        if (!it.value()) {
            showTips(tr("初始化失败。"));
            leaveAfterFailure();
            return;
        }
    }
    QList<PortInfo *> &ports = BatchAdjustScreen::instance()->getAllScreenPortInfo();
    CoefAdjuestCmd::instance()->reLoadCoef(ports);
    // Done before the file is read, so a file refused below goes through leaveAfterFailure as
    // well, not through a plain return.
    CoefAdjuestCmd::instance()->setHWCorrectionSwitchState(ports, false, CoefAdjuestCmd::ChromaCorrect);
    if (m_fileRadio->isChecked()) {
        QString reason;
        if (!loadAdjustFile(m_filePathEdit->text(), &reason)) {
            showTips(reason.isEmpty() ? tr("初始化失败。") : reason);
            leaveAfterFailure();
            return;
        }
        BatchModelManager::instance()->setOpreType(OpreType_FromFile);
        // 1 stands for the file and 0 for manual. The signal goes out before accept, so a directly
        // connected receiver runs while the dialog is still open, with the operation type already
        // set in the model.
        emit signal_multiBatchAdjustClicked(1);
    } else {
        BatchModelManager::instance()->setOpreType(OpreType_Manual);
        emit signal_multiBatchAdjustClicked(0);
    }
    // Opens the gate in accept; no other place sets it to true.
    m_acceptAllowed = true;
    accept();
}

void MultiBatchAdjustDialog::leaveAfterFailure()
{
    // The screens that did enter get their backed-up state back; the
    // overlay stays until the leave has reported.
    m_processing->show();
    // The state goes to ExitAfterFailure rather than Exit so that the result slot knows it has an
    // overlay to hide.
    startWaiting(Waiting::ExitAfterFailure);
    m_accessor->ExitCorrectionProcessing();
}

// Answers whether a result will follow. A leave already running is not requested again, and its
// one report serves both callers. While an enter is pending, or without an accessor, nothing is
// started and the caller must not wait for the signal.
bool MultiBatchAdjustDialog::exitCorrectionProcessing()
{
    if (m_waiting == Waiting::Exit || m_waiting == Waiting::ExitAfterFailure)
        return true; // the leave under way reports
    if (!m_accessor || m_waiting != Waiting::Nothing)
        return false;
    startWaiting(Waiting::Exit);
    m_accessor->ExitCorrectionProcessing();
    return true;
}

void MultiBatchAdjustDialog::slot_exitCorrectionPreprocessing(const QMap<QString, bool> &mapRes)
{
    if (m_waiting != Waiting::Exit && m_waiting != Waiting::ExitAfterFailure)
        return;
    m_deadline->stop();
    // A leave asked for from outside did not show the overlay here, so there is nothing to hide
    // for it.
    if (m_waiting == Waiting::ExitAfterFailure)
        m_processing->hide();
    // Cleared before the signal, so a receiver may start the next request straight away.
    m_waiting = Waiting::Nothing;
    bool all = true;
    for (bool ok : mapRes)
        all = all && ok;
    emit signal_exitCorrectionProcessing(all);
}

void MultiBatchAdjustDialog::onDeadline()
{
    // The state is copied and cleared first. While the message box is open a late enter result
    // then finds Nothing and is ignored, and leaveAfterFailure can set its own state without it
    // being overwritten afterwards.
    const Waiting what = m_waiting;
    m_waiting = Waiting::Nothing;
    switch (what) {
    case Waiting::Enter:
        m_processing->hide();
        showTips(tr("初始化失败。"));
        // The late result is ignored; this accessor leaves after its run.
        leaveAfterFailure();
        break;
    case Waiting::Exit:
    case Waiting::ExitAfterFailure:
        m_processing->hide();
        // A leave that did not report in time counts as failed, so whoever waits for the signal
        // still gets an answer.
        emit signal_exitCorrectionProcessing(false);
        break;
    case Waiting::Nothing:
        break;
    }
}

// Guards the ways to accept that bypass the OK slot: without a completed enter the call does
// nothing and the dialog stays open. The path is tested again because the file choice can change
// while the enter is running.
void MultiBatchAdjustDialog::accept()
{
    if (!m_acceptAllowed)
        return;
    if (m_fileRadio->isChecked() && m_filePathEdit->text().isEmpty())
        return;
    QDialog::accept();
}

void MultiBatchAdjustDialog::slot_fileSelectBtnclicked()
{
    QString path;
    if (fileChooserRef())
        path = fileChooserRef()(this);
    else
        path = QFileDialog::getOpenFileName(this, tr("打开文件"), QString(), tr("色域文件") + QStringLiteral(" (*.lxy)"));
    // A cancelled choice returns an empty path and keeps the one chosen before.
    if (!path.isEmpty())
        m_filePathEdit->setText(path);
}

void MultiBatchAdjustDialog::slot_manualAdjustRadioButtonClicked()
{
    setFileWidgetsEnabled(false);
}

void MultiBatchAdjustDialog::slot_applyFileAdjustClicked()
{
    setFileWidgetsEnabled(true);
}

// Works in two phases. Everything that can refuse the file is checked first, on the loaded info
// alone; the model is cleared and filled only after that, so a refused file leaves its batches as
// they were. From a successful load on, info belongs to this function and is deleted on both ways
// out.
bool MultiBatchAdjustDialog::loadAdjustFile(const QString &path, QString *reason)
{
    ColorGamutInfoOpertion operation;
    ColorGamutInfo *info = operation.loadFromXmlFile(path);
    // A session the window exported holds areas, not the adjusted batches
    // of a Save: the manual adjustment imports it.
    if (!info && SerializeBatchModelManager::isValidityXmlFile(path)) {
        if (reason)
            *reason = tr("此文件是批次会话文件，不含已调整的批次。请选择手动调整，在其中导入此文件。");
        return false;
    }
    if (!info) {
        if (reason) {
            *reason = QFileInfo(path).isFile()
                          ? tr("无法读取色域文件%1：它不是多批次调节保存的色域文件，或已损坏。请选择多批次调节保存的色域文件。")
                                .arg(QDir::toNativeSeparators(path))
                          : tr("色域文件%1不存在，请重新选择。").arg(QDir::toNativeSeparators(path));
        }
        return false;
    }
    QString refusal;
    if (info->BatchSData.isEmpty())
        refusal = tr("此文件不含已调整的批次。");
    else if (info->BatchSData.size() > MaxFileBatches)
        refusal = tr("此文件有%1个批次，最多可用%2个。").arg(info->BatchSData.size()).arg(MaxFileBatches);
    // The first refusal found is the one reported: this loop and the next one test refusal before
    // they set it. A name of 32 characters passes; one of 33 is refused and quoted with its first
    // 32 and an ellipsis.
    for (const QString &name : qAsConst(info->DicBatchName)) {
        if (refusal.isEmpty() && name.size() > MaxBatchNameLength)
            refusal = tr("批次名“%1”超过%2个字符，无法使用。").arg(name.left(MaxBatchNameLength) + QStringLiteral("…")).arg(MaxBatchNameLength);
    }
    // Apply writes a batch's result relative to what its cards hold: a
    // missing (all-zero) or singular result would blacken them.
    for (auto it = info->BatchSData.cbegin(); refusal.isEmpty() && it != info->BatchSData.cend(); ++it) {
        // value gives null for a batch number without a result, and the test below turns that into
        // the same refusal as a singular matrix.
        const BatchCoefficient *result = info->ExtendCoefResult.value(it.key());
        Coefficient c;
        if (result)
            MultiBatchController::convertToCoefficient(*result, c);
        if (!result || !isCoefficientInvertible(c))
            refusal = tr("此文件中批次“%1”没有可用的调整结果系数（缺失或不可逆）。请选择多批次调节保存的完整色域文件。")
                          .arg(info->DicBatchName.value(it.key()).left(MaxBatchNameLength));
    }
    if (!refusal.isEmpty()) {
        if (reason)
            *reason = refusal;
        delete info;
        return false;
    }
    BatchModelManager *model = BatchModelManager::instance();
    model->clearBatchDataList();
    // QMap keys come in ascending batch-number order.
    for (auto it = info->BatchSData.cbegin(); it != info->BatchSData.cend(); ++it) {
        const int n = it.key();
        // The model knows a batch by an id made anew at each load; the number from the file
        // survives as BatchIndex.
        const QUuid id = QUuid::createUuid();
        model->addSingleBatchData(id);
        SingleBatchData *batch = model->getSingleBatchData(id);
        if (!batch)
            continue;
        batch->BatchIndex = n;
        batch->BatchName = info->DicBatchName.value(n);
        // The file's result becomes the result, the balance starting point and the result setting
        // alike, so the three agree right after loading.
        if (BatchCoefficient *coef = info->ExtendCoefResult.value(n)) {
            *batch->getResultBatchCoef() = *coef;
            *batch->getBalanceAdjustBatchCoef() = *coef;
            *batch->getResultBatchSettingCoef() = *coef;
        }
        // info is deleted at the end, so the model gets objects of its own instead of pointers
        // into it. The gun entries are copied into the batch's own list as well.
        if (BatchStateData *state = it.value()) {
            auto *copy = new BatchStateData;
            *copy = *state;
            batch->getBatchSData().append(copy);
            for (GunMeasurementPrecision *entry : state->getGunMeasurementPrecisionList()) {
                if (!entry)
                    continue;
                auto *gun = new GunMeasurementPrecision;
                *gun = *entry;
                batch->getBatchGunCfg().append(gun);
            }
        }
    }
    // Set here too, so that a direct caller of this static method gets a model in file mode.
    model->setOpreType(OpreType_FromFile);
    delete info;
    return true;
}
