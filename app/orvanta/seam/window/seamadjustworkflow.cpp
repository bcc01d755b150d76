// The seam window's workflow: building the screens, the temporary files,
// gamma and correction type, value changes, erasing, fixing, loading, the
// card commands' completions, saving a seam file and closing.

#include "seam/window/seamadjustmainwidget.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/cabinetadjustkeeper.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/data/seamdataserializer.h"
#include "seam/data/seamlog.h"
#include "seam/data/seamrecordcheck.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "seam/window/mutexbuttonex.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/window/seamtempfolders.h"
#include "seam/zoneview/seamdetailframe.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include "cabinetinfo.h"
#include "controlsutil.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "screendataconvertor.h"
#include "tablewidgetex.h"

#include <safefile.h>

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

const QColor TipRed(237, 69, 69);

// A control still writing its gamma table back after the window let it go
// is deleted at the latest after this (its requests time out before).
constexpr int WriteBackDeadlineMs = 120000;

// The value an adjust line of the zone holds for its first target, 1.0
// when none covers it.
double heldValueOfTargets(const AdjustRectZone &zone)
{
    const QList<SeamAdjustDataInLine *> targets = zone.getTargetList();
    if (targets.isEmpty())
        return 1.0;
    const SeamAdjustDataInLine *t = targets.first();
    for (const SeamAdjustDataInLine *a : zone.getAllAdjustList())
        if (a->getType() == t->getType() && a->getStartIndex() <= t->getEndIndex()
            && a->getEndIndex() >= t->getStartIndex())
            return double(a->getAdjustValue());
    return 1.0;
}

} // namespace

struct SeamAdjustMainWidget::HeldLines
{
    struct Zone
    {
        QPointer<AdjustRectZone> zone;
        QList<SeamAdjustDataInLine *> lines; // copies, owned until put back
    };
    QPointer<SeamDataControl> control;
    bool withLines = false;
    double shown = 1.0;
    QList<Zone> zones;
    QList<QPair<QPointer<SeamAdjustDataInLine>, float>> targets;

    ~HeldLines()
    {
        for (Zone &z : zones)
            qDeleteAll(z.lines);
    }
};

// Defined with the window's layout.
QString seamShowButtonStyle(bool shown);
extern SeamAdjustMainWidget::FileChooser seamWindowFileChooser();

QString SeamAdjustMainWidget::tempFilePath(const QString &dir, const QString &uid) const
{
    if (dir.isEmpty() || uid.isEmpty())
        return QString();
    return dir + QLatin1Char('/') + uid + QStringLiteral(".saj");
}

void SeamAdjustMainWidget::information(const QString &text, const QString &button)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, button);
}

void SeamAdjustMainWidget::warning(const QString &text, const QString &button)
{
    CustomMegBox::waringMessageBox(this, tr("提示"), text, button);
}

int SeamAdjustMainWidget::question(const QString &text)
{
    return CustomMegBox::questionMessageBox(this, tr("提示"), text, tr("是"), tr("否"));
}

int SeamAdjustMainWidget::eraseQuestion(const QString &text)
{
    return CustomMegBox::eraseQuestionMessageBox(this, tr("提示"), text, tr("是"), tr("否"));
}

void SeamAdjustMainWidget::showOutputTip(const QString &text, const QColor &colour, bool movie)
{
    if (!m_curPreviewer)
        return;
    SeamDataWidget *out = m_curPreviewer->getSeamDataWidget();
    out->setTipLabelFontColor(colour);
    out->setMovieLabelIsVisible(movie);
    out->setTipText(text);
    // A blank tip clears the one shown: the window keeps the last text.
    out->setLabelIsVisible(!text.trimmed().isEmpty());
}

void SeamAdjustMainWidget::showProcessing(const QString &text)
{
    m_processing->setTextLabelValue(text, false);
    m_processing->showNormal();
    m_processing->move(x() + (width() - m_processing->width()) / 2, y() + (height() - m_processing->height()) / 2);
}

void SeamAdjustMainWidget::hideProcessing()
{
    if (m_processing && m_processing->isVisible())
        m_processing->hide();
}

void SeamAdjustMainWidget::setBusyControlsEnabled(bool enabled)
{
    m_slider->setEnabled(enabled);
    m_spinBox->setEnabled(enabled);
    m_centreLink->setEnabled(enabled);
    toolButton(QStringLiteral("eraseAll"))->setEnabled(enabled);
    toolButton(QStringLiteral("eraseSelected"))->setEnabled(enabled);
}

void SeamAdjustMainWidget::releaseMonitorPause()
{
    if (!m_monitorRelease)
        return;
    const std::function<void()> release = std::move(m_monitorRelease);
    m_monitorRelease = nullptr;
    release();
}

// ---- Opening ---------------------------------------------------------------

void SeamAdjustMainWidget::initData(QList<ScreenDataInEditZone *> *screens)
{
    initDefalutValue();
    if (screens) {
        for (const ScreenDataInEditZone *screen : *screens) {
            if (!screen)
                continue;
            auto *copy = new ScreenDataInEditZone;
            copy->uuid = screen->uuid;
            copy->devicePoints = screen->devicePoints;
            for (const CabinetInfo *cabinet : screen->cabinets)
                copy->cabinets.append(new CabinetInfo(*cabinet));
            m_screens->append(copy);
        }
    }
    m_keptFiles.clear();
    m_otherLayoutScreens.clear();
    m_loadLocalFiles = judgeLocalTempFile();
    createDataModel();
    if (m_curView)
        m_curView->setSelectType(SelectAll);
    toolButton(QStringLiteral("selectAll"))->setChecked(true);
    toolButton(QStringLiteral("twoSide"))->setChecked(true);
    m_stepButtons.at(0)->setChecked(true);
    show();
    for (int index : qAsConst(m_otherLayoutScreens))
        warning(tr("%1 的亮暗线调节数据是在另一种箱体连接或尺寸下保存的，与当前显示屏不符，未加载，也不会发送。"
                   "数据文件已保留：恢复原来的箱体连接后再次打开即可继续上次的调节；"
                   "或者在当前连接下重新调节（新的调节会替换这些文件）。")
                    .arg(m_tabWidget->tabText(index)),
                tr("确定"));

    m_initCount = 0;
    for (SeamDataControl *control : qAsConst(m_controls))
        if (control->initialize())
            ++m_initCount;
    if (m_initCount == 0)
        warning(tr("初始化失败！"), tr("确定"));
}

bool SeamAdjustMainWidget::judgeLocalTempFile()
{
    if (m_modelDir.isEmpty())
        return false;
    const QStringList names =
        QDir(m_modelDir).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
    bool found = false;
    for (const QString &name : names) {
        const QString base = name.section(QLatin1Char('.'), 0, 0);
        for (const ScreenDataInEditZone *screen : qAsConst(*m_screens))
            found = found || base == screen->uuid.toString();
    }
    if (!found)
        return false;
    return CustomMegBox::questionMessageBox(QApplication::activeWindow(), tr("提示"),
                                            tr("本地包含屏体亮暗线数据文件，是否加载？"), tr("是"), tr("否"))
        == 1;
}

void SeamAdjustMainWidget::createDataModel()
{
    if (m_screens->size() == 1 && m_screens->first()->cabinets.isEmpty()) {
        addScene(0, QString());
        return;
    }
    createScene();
    slot_DashLine();
    m_realTimeBox->setChecked(true);
    if (m_curView)
        m_curView->setSelectedSideType(TwoSides);
}

void SeamAdjustMainWidget::createScene()
{
    for (int i = 0; i < m_screens->size(); ++i) {
        ScreenDataInEditZone *screen = m_screens->at(i);
        const QString uid = screen->uuid.toString();
        auto *model = new SeamAdjustDataModel(screen->cabinets, screen->devicePoints);
        m_models.append(model);
        addScene(i, uid);
        initModelConnect(model);

        QList<AdjustRectZone *> zones;
        QList<CabinetAdjustKeeper *> sent;
        if (m_loadLocalFiles) {
            zones = loadModelDataFromFile(uid);
            sent = loadSendDataFromFile(tempFilePath(m_sendDir, uid));
        }
        // What was sent and not fixed is on the cards whether or not the user
        // resumes the adjustment: without it the next send's file would forget it.
        QList<CabinetAdjustKeeper *> saved = loadSendDataFromFile(tempFilePath(m_hwDataDir, uid));
        // Files made before the cabinets were rewired or resized name cards
        // and pixels that are not the screen's now: none of it is sent, and
        // the files stay for the screen wired as before.
        if (!seamZonesMadeOn(zones, screen->cabinets) || !seamRecordsMadeOn(sent, screen->cabinets)
            || !seamRecordsMadeOn(saved, screen->cabinets)) {
            SeamDataSerializer::deleteAdjustRectZoneList(zones);
            SeamDataSerializer::deleteCabinetAdjustKeeperList(sent);
            SeamDataSerializer::deleteCabinetAdjustKeeperList(saved);
            zones.clear();
            sent.clear();
            saved.clear();
            // Those the user did not ask to resume go at close as ever.
            const QStringList dirs =
                m_loadLocalFiles ? QStringList{m_sendDir, m_modelDir, m_hwDataDir} : QStringList{m_hwDataDir};
            for (const QString &dir : dirs) {
                const QString path = tempFilePath(dir, uid);
                if (!path.isEmpty() && SeamTempFolders::isRegularFile(path))
                    m_keptFiles.insert(QDir::cleanPath(path));
            }
            m_otherLayoutScreens.append(i);
            model->CombineToCabinet();
        } else if (m_loadLocalFiles) {
            model->setAdjustRectZoneList(zones);
        } else {
            model->CombineToCabinet();
        }
        createDataControl(model, sent, saved);
        // New zones show what the cards were left holding, so that a value
        // typed is compared with that and not with 1.0.
        if (!m_loadLocalFiles && m_controls.last()->getSaveModel())
            model->takeHeldValues(m_controls.last()->getSaveModel()->getCabinetAdjustList());
        m_curView->refreshValueItem();
        m_previewers.append(new SeamDataPreviewer(model));
    }
    m_tabWidget->setCurrentIndex(0);
    setCurrentScreen(0);
    for (SeamDataPreviewer *previewer : qAsConst(m_previewers))
        previewer->updateLanguage();
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
}

void SeamAdjustMainWidget::addScene(int index, const QString &uid)
{
    auto *view = new SeamRectZoneViewWidget(uid, this);
    view->setObjectName(QStringLiteral("SeamRectZoneViewWidget"));
    view->setStyleSheet(QStringLiteral("#SeamRectZoneViewWidget{background:rgb(119,119,119); border:0px;}"));
    m_tabWidget->addTab(view, tr("屏幕") + QStringLiteral("%1").arg(index + 1));
    connect(view, &SeamRectZoneViewWidget::signal_resetmainActionState, this,
            &SeamAdjustMainWidget::slot_updateUndoRedo);
    connect(view, &SeamRectZoneViewWidget::signal_clearSelectItems, this,
            &SeamAdjustMainWidget::slot_clearSelectItems);
    connect(view, &SeamRectZoneViewWidget::signal_dashLine, this, &SeamAdjustMainWidget::slot_updateDashLine);
    m_views.append(view);
    m_curView = view;
    view->setKeyMap(m_keyMap);
}

void SeamAdjustMainWidget::initModelConnect(SeamAdjustDataModel *model)
{
    SeamRectZoneViewWidget *view = m_curView;
    connect(model, &SeamAdjustDataModel::signal_RectZoneAdded, view, &SeamRectZoneViewWidget::slot_addCabinetItem);
    connect(model, &SeamAdjustDataModel::signal_rectZoneRemovedAll, view,
            &SeamRectZoneViewWidget::slot_rectZoneRemovedAll);
    connect(model, &SeamAdjustDataModel::signal_rectZoneRemoved, view, &SeamRectZoneViewWidget::slot_rectZoneRemoved);
    connect(model, &SeamAdjustDataModel::signal_adjustDataChanged, view,
            &SeamRectZoneViewWidget::slot_adjustDataChange);
    connect(view, &SeamRectZoneViewWidget::signal_doubleClickRectZoneItem, this,
            &SeamAdjustMainWidget::slot_spliteSingleCabinet);
    connect(view, &SeamRectZoneViewWidget::signal_modifyValueToLine, this,
            &SeamAdjustMainWidget::slot_ModifyValueToAllLine);
    connect(view, &SeamRectZoneViewWidget::signal_adjustValue, this, &SeamAdjustMainWidget::slot_adjustValue);
    connect(model, &SeamAdjustDataModel::signal_seamSetTarget, m_detailFrame, &SeamDetailFrame::slot_seamSetTarget);
    connect(model, &SeamAdjustDataModel::signal_seamCancelTarget, m_detailFrame,
            &SeamDetailFrame::slot_seamCancelTarget);
    connect(model, &SeamAdjustDataModel::signal_adjustDataChanged, m_detailFrame,
            &SeamDetailFrame::slot_adjustDataChange);
}

void SeamAdjustMainWidget::createDataControl(SeamAdjustDataModel *model, const QList<CabinetAdjustKeeper *> &sent,
                                             const QList<CabinetAdjustKeeper *> &saved)
{
    auto *sentModel = new SeamAdjustDataSentModel(sent, nullptr);
    auto *saveModel = new SeamAdjustHWDataSaveModel(saved, nullptr);
    SeamDataControl *control = m_proxySet ? new SeamDataControl(model, sentModel, saveModel, m_proxy)
                                          : new SeamDataControl(model, sentModel, saveModel);
    // The stores refer to their keepers; all of it goes with the control.
    sentModel->setParent(control);
    saveModel->setParent(control);
    for (CabinetAdjustKeeper *keeper : qAsConst(sent))
        keeper->setParent(sentModel);
    for (CabinetAdjustKeeper *keeper : qAsConst(saved))
        keeper->setParent(saveModel);
    m_controls.append(control);

    connect(control, &SeamDataControl::signal_applyFinished, this, &SeamAdjustMainWidget::slot_SendFinish);
    connect(control, &SeamDataControl::signal_eraseSeamEffectFinished, this,
            &SeamAdjustMainWidget::slot_eraseSeamEffectFinished);
    connect(control, &SeamDataControl::signal_eraseSelectSeamEffectFinished, this,
            &SeamAdjustMainWidget::slot_eraseSelectSeamEffectFinished);
    connect(control, &SeamDataControl::signal_saveToFlashFinished, this, &SeamAdjustMainWidget::slot_SolidFinish);
    connect(control, &SeamDataControl::signal_saveToFactoryFinished, this,
            &SeamAdjustMainWidget::slot_saveToFactoryFinished);
    connect(control, &SeamDataControl::signal_recoverToFactoryFinished, this,
            &SeamAdjustMainWidget::slot_recoverToFactoryFinished);
    connect(control, &SeamDataControl::signal_recoverToUserFinished, this,
            &SeamAdjustMainWidget::slot_recoverToUserFinished);
    connect(control, &SeamDataControl::signal_correctionOnFinished, this,
            &SeamAdjustMainWidget::slot_correctionOnFinished);
    connect(control, &SeamDataControl::signal_closeAdjustFinished, this,
            &SeamAdjustMainWidget::slot_closeAdjustFinished);
    connect(control, &SeamDataControl::signal_initializeFinished, this, &SeamAdjustMainWidget::slot_initFinish);
    connect(control, &SeamDataControl::signal_recoverInitializeFinished, this,
            &SeamAdjustMainWidget::slot_uninitFinish);
}

void SeamAdjustMainWidget::slot_initFinish(QObject *sender, bool isSucceed)
{
    if (auto *control = qobject_cast<SeamDataControl *>(sender))
        control->setBInitSucceed(isSucceed);
    ++m_finishCount;
    if (m_finishCount == m_initCount)
        m_initCount = 0;
    // A card that did not answer ends the opening: said, not left waiting.
    if (!isSucceed)
        warning(tr("初始化失败！"), tr("确定"));
}

void SeamAdjustMainWidget::slot_uninitFinish(QObject *, bool)
{
    ++m_finishCount;
    if (m_finishCount == m_initCount) {
        hideProcessing();
        m_initCount = 0;
    }
}

// ---- Temporary files -------------------------------------------------------

QList<AdjustRectZone *> SeamAdjustMainWidget::loadModelDataFromFile(const QString &uid)
{
    QList<AdjustRectZone *> zones;
    const QString path = tempFilePath(m_modelDir, uid);
    if (path.isEmpty() || !SeamTempFolders::isRegularFile(path))
        return zones;
    QByteArray payload;
    QString name;
    if (!SeamDataSerializer::loadFileToQByteArray(path, &payload, name))
        return zones;
    if (!SeamDataSerializer::unSerializeSeamAdjustObject(&payload, zones)) {
        SeamDataSerializer::deleteAdjustRectZoneList(zones);
        zones.clear();
    }
    return zones;
}

QList<CabinetAdjustKeeper *> SeamAdjustMainWidget::loadSendDataFromFile(const QString &path)
{
    QList<CabinetAdjustKeeper *> keepers;
    if (path.isEmpty() || !SeamTempFolders::isRegularFile(path))
        return keepers;
    QByteArray payload;
    QString name;
    if (!SeamDataSerializer::loadFileToQByteArray(path, &payload, name))
        return keepers;
    if (!SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, keepers)) {
        SeamDataSerializer::deleteCabinetAdjustKeeperList(keepers);
        keepers.clear();
    }
    return keepers;
}

void SeamAdjustMainWidget::saveDataModeToTempFile()
{
    if (!m_curModel || !m_curView)
        return;
    const QString path = tempFilePath(m_modelDir, m_curView->uid());
    if (path.isEmpty())
        return;
    QByteArray payload;
    SeamDataSerializer::serializeSeamAdjustObject(m_curModel->getAdjustRectZoneList(), &payload);
    saveWorkingFile(payload, path);
}

void SeamAdjustMainWidget::saveHwDataModeToTempFile()
{
    if (!m_curControl || !m_curView || !m_curControl->getSaveModel())
        return;
    const QString path = tempFilePath(m_hwDataDir, m_curView->uid());
    if (path.isEmpty())
        return;
    QByteArray payload;
    SeamDataSerializer::serializeSeamAdjustDataKeeper(m_curControl->getSaveModel()->getCabinetAdjustList(), &payload);
    saveWorkingFile(payload, path);
}

bool SeamAdjustMainWidget::saveWorkingFile(const QByteArray &payload, const QString &path)
{
    QString reason;
    // A screen's first file written anew starts its adjustment again: the
    // files kept from the adjustment made on another layout go, so that none
    // of them stands against resuming the new one.
    const QString name = QFileInfo(path).fileName();
    for (auto it = m_keptFiles.begin(); it != m_keptFiles.end();) {
        if (QFileInfo(*it).fileName() != name) {
            ++it;
            continue;
        }
        if (*it != QDir::cleanPath(path) && SeamTempFolders::isRegularFile(*it))
            QFile::remove(*it);
        it = m_keptFiles.erase(it);
    }
    if (SeamDataSerializer::saveQByteArrayToFile(payload, path, &reason)) {
        m_failedWorkingFiles.remove(path);
        return true;
    }
    // Told once until that file is written again, not at every step.
    if (!m_failedWorkingFiles.contains(path)) {
        m_failedWorkingFiles.insert(path);
        warning(tr("亮暗线调节数据未能写入工作文件：%1").arg(reason), tr("关闭"));
    }
    return false;
}

void SeamAdjustMainWidget::deleteDirFile(const QString &path)
{
    SeamTempFolders::deleteRegularFiles(path, m_keptFiles);
}

// ---- Gamma and correction type --------------------------------------------

void SeamAdjustMainWidget::slot_GammaCheckedChange(int state)
{
    if (state == Qt::Checked) {
        for (SeamDataControl *control : qAsConst(m_controls))
            control->writeGamma(true);
    } else if (state == Qt::Unchecked) {
        for (SeamDataControl *control : qAsConst(m_controls))
            if (control->gammaTablesRead())
                control->writeGamma(false);
    }
}

void SeamAdjustMainWidget::changeCorrectionType(CorrectType type)
{
    if (!m_curModel || !m_curControl)
        return;
    static const char bytes[] = {0, 1, 3};
    m_curControl->changeCorrectionOn(QByteArray(1, bytes[type]));
}

// ---- Values ----------------------------------------------------------------

bool SeamAdjustMainWidget::isCurModelSetValue() const
{
    if (!m_curModel)
        return false;
    for (const AdjustRectZone *zone : m_curModel->getAdjustRectZoneList())
        if (!zone->getAllAdjustList().isEmpty())
            return true;
    return false;
}

bool SeamAdjustMainWidget::isCurModelSelectLine() const
{
    if (!m_curModel)
        return false;
    for (const AdjustRectZone *zone : m_curModel->getAdjustRectZoneList())
        if (!zone->getTargetList().isEmpty())
            return true;
    return false;
}

void SeamAdjustMainWidget::afterSendStartFailed()
{
    // Nothing will report back: the controls and the flag are ready at once.
    setBusyControlsEnabled(true);
    m_adjustReady = true;
    showOutputTip(tr("提示：发送失败。"), TipRed, false);
}

void SeamAdjustMainWidget::slot_AdjustSpinValueChange(double value)
{
    applyAdjustValue(value, AdjustFrom::SpinBox);
}

void SeamAdjustMainWidget::slot_AdjustSliderMouseRelease()
{
    if (!m_curModel) {
        m_adjustReady = true;
        return;
    }
    applyAdjustValue(m_slider->value() / 1000.0, AdjustFrom::Slider);
}

void SeamAdjustMainWidget::applyAdjustValue(double value, AdjustFrom from)
{
    if (!isCurModelSelectLine()) {
        m_adjustReady = true;
        showOutputTip(tr("提示：没有可调节的边。"), TipRed, false);
        return;
    }
    showOutputTip(from == AdjustFrom::SpinBox ? QStringLiteral(" ") : QString(), TipRed, false);
    const std::shared_ptr<HeldLines> held = holdTargetLines();
    // The other control shows the value too, without applying it again.
    if (from == AdjustFrom::Slider) {
        const QSignalBlocker block(m_spinBox);
        m_spinBox->setValue(value);
    }
    m_slider->blockSignals(true);
    if (from == AdjustFrom::SpinBox)
        m_slider->setValue(static_cast<int>(1000 * value));
    m_curModel->ModifyTargetAdjustValue(static_cast<float>(value));
    m_targetCount = 0;
    for (const AdjustRectZone *zone : m_curModel->getAdjustRectZoneList())
        m_targetCount += zone->getTargetList().size();
    if (m_targetCount > 6)
        showOutputTip(tr("提示：正在发送，请稍候。"), QColor(0, 0, 0), true);
    bool startFailed = false;
    if (m_realTimeBox->isChecked() && m_curControl) {
        m_onceOff = true;
        slot_DashLine();
        // The store keeps what the cards hold: a write replaces only the
        // areas it names, so the other seams keep their values on the cards.
        m_curControl->setAdjustValue(value);
        const bool started = m_curControl->applyTargetSeamData();
        if (m_curView) {
            m_curView->setSendSuccess(started);
            m_curView->setSolidSuccess(false);
        }
        if (started)
            m_heldLines.append(held);
        startFailed = !started;
    }
    m_slider->blockSignals(false);
    saveDataModeToTempFile();
    setBusyControlsEnabled(false);
    if (startFailed) {
        putBackHeldLines(*held, indexOfControl(m_curControl));
        afterSendStartFailed();
    }
}

std::shared_ptr<SeamAdjustMainWidget::HeldLines> SeamAdjustMainWidget::holdTargetLines() const
{
    auto held = std::make_shared<HeldLines>();
    held->control = m_curControl;
    held->withLines = true;
    bool first = true;
    for (AdjustRectZone *zone : m_curModel->getAdjustRectZoneList()) {
        const QList<SeamAdjustDataInLine *> targets = zone->getTargetList();
        if (targets.isEmpty())
            continue;
        if (first)
            held->shown = heldValueOfTargets(*zone);
        first = false;
        HeldLines::Zone kept;
        kept.zone = zone;
        for (const SeamAdjustDataInLine *line : zone->getAllAdjustList())
            kept.lines << line->clone();
        held->zones << kept;
        for (SeamAdjustDataInLine *target : targets)
            held->targets << qMakePair(QPointer<SeamAdjustDataInLine>(target), target->getAdjustValue());
    }
    return held;
}

// A send whose refusal takes nothing back still has its place in the order
// in which the answers come.
void SeamAdjustMainWidget::keepSendOrder()
{
    auto held = std::make_shared<HeldLines>();
    held->control = m_curControl;
    m_heldLines.append(held);
}

// The cards did not take the change: the zones, the zone view, the detail
// panel, the box and the model file go back to what the cards hold.
void SeamAdjustMainWidget::putBackHeldLines(HeldLines &held, int index)
{
    if (!held.withLines || index < 0)
        return;
    const bool current = m_controls.value(index) == m_curControl;
    SeamRectZoneViewWidget *view = m_views.value(index);
    for (HeldLines::Zone &kept : held.zones) {
        const QList<SeamAdjustDataInLine *> lines = kept.lines;
        kept.lines.clear();
        if (!kept.zone) {
            qDeleteAll(lines);
            continue;
        }
        if (view)
            view->clearZoneValue(kept.zone);
        if (current)
            m_detailFrame->clearZoneValue(kept.zone);
        kept.zone->restoreAdjustList(lines);
    }
    for (const auto &target : qAsConst(held.targets))
        if (target.first)
            target.first->setAdjustValue(target.second);
    held.withLines = false;
    if (current) {
        const QSignalBlocker a(m_slider);
        const QSignalBlocker b(m_spinBox);
        m_slider->setValue(static_cast<int>(1000 * held.shown));
        m_spinBox->setValue(held.shown);
    }
    SeamAdjustDataModel *model = m_models.value(index);
    const QString path = view ? tempFilePath(m_modelDir, view->uid()) : QString();
    if (model && !path.isEmpty()) {
        QByteArray payload;
        SeamDataSerializer::serializeSeamAdjustObject(model->getAdjustRectZoneList(), &payload);
        saveWorkingFile(payload, path);
    }
}

// ---- Erasing ---------------------------------------------------------------

void SeamAdjustMainWidget::eraseSelectSeamEffect(bool byKey)
{
    if (!isCurModelSetValue() && !isCurModelSelectLine()) {
        m_eraseSelectReady = true;
        return;
    }
    if (byKey) {
        if (!m_eraseSelectArmed) {
            m_eraseSelectArmed = true;
            const QList<Qt::Key> keys = m_keyMap.value(KeyEraseSelectedData).value(0);
            if (!keys.isEmpty() && m_keyNames.contains(keys.first()))
                showOutputTip(tr("提示：再次点击") + m_keyNames.value(keys.first()) + tr("清除选中边缝效果。"),
                              QColor(0, 0, 0), false);
            m_eraseSelectReady = true;
            return;
        }
        if (!m_curPreviewer) {
            m_eraseSelectReady = true;
            return;
        }
        m_eraseSelectArmed = false;
        clearPreviewText();
    } else {
        if (question(tr("是否清除选中边缝效果？")) != 1) {
            m_eraseSelectReady = true;
            return;
        }
        clearPreviewText();
    }
    setEraseSelectPreviewProgress();
    if (!m_curControl) {
        m_eraseSelectReady = true;
        return;
    }
    if (m_curControl->eraseSelectSeamEffect()) {
        if (m_curView)
            m_curView->resetLineItemsSelected();
        m_curModel->clearAllLineData(false);
        m_detailFrame->clearDataItemsValue();
        {
            const QSignalBlocker a(m_slider);
            const QSignalBlocker b(m_spinBox);
            m_slider->setValue(1000);
            m_spinBox->setValue(1.0);
        }
        m_dashState = false;
        slot_DashLine();
        setBusyControlsEnabled(false);
    } else {
        showOutputTip(tr("提示：清除选中边缝效果失败。"), TipRed, false);
        m_eraseSelectReady = true;
    }
}

void SeamAdjustMainWidget::eraseAllSeamEffect(bool byKey)
{
    if (!m_curModel || !m_curPreviewer || !m_curControl) {
        m_eraseAllReady = true;
        return;
    }
    if (byKey) {
        if (!m_eraseAllArmed) {
            m_eraseAllArmed = true;
            const QList<Qt::Key> keys = m_keyMap.value(KeyEraseAllData).value(0);
            if (!keys.isEmpty() && m_keyNames.contains(keys.first()))
                showOutputTip(tr("提示：再次点击") + m_keyNames.value(keys.first()) + tr("清除所有边缝效果。"),
                              QColor(0, 0, 0), false);
            m_eraseAllReady = true;
            return;
        }
        m_eraseAllArmed = false;
        clearPreviewText();
    } else {
        if (question(tr("是否清除所有边缝效果？")) != 1) {
            m_eraseAllReady = true;
            return;
        }
        clearPreviewText();
    }
    if (m_curControl->eraseAllSeamEffect()) {
        if (m_curView) {
            m_curView->clearItemsValue();
            m_curView->setAdjustValue(1);
        }
        m_curModel->clearAllLineData(false);
        m_detailFrame->clearDataItemsValue();
        {
            const QSignalBlocker a(m_slider);
            const QSignalBlocker b(m_spinBox);
            m_slider->setValue(1000);
            m_spinBox->setValue(1.0);
        }
        m_dashState = false;
        slot_DashLine();
        setBusyControlsEnabled(false);
    } else {
        showOutputTip(tr("提示：清除所有边缝效果失败。"), TipRed, false);
        m_eraseAllReady = true;
    }
}

void SeamAdjustMainWidget::slot_eraseSelectSeamEffect()
{
    eraseSelectSeamEffect(false);
}

void SeamAdjustMainWidget::slot_Brush()
{
    eraseAllSeamEffect(false);
}

// ---- Card commands ---------------------------------------------------------

void SeamAdjustMainWidget::slot_Send()
{
    if (!m_curModel || !m_curControl)
        return;
    m_curControl->setAdjustValue(m_spinBox->value());
    const bool started = m_curControl->applyAllSeamData();
    if (m_curView)
        m_curView->setSendSuccess(started);
    if (started)
        keepSendOrder();
    if (started)
        showProcessing(tr("正在发送请稍候。"));
}

void SeamAdjustMainWidget::slot_Solid()
{
    startSolid(tr("是否固化？"), false);
}

void SeamAdjustMainWidget::slot_SolidToUser()
{
    startSolid(tr("是否固化至用户区？"), true);
}

// The fix into the cards' flash; the completion tells which area was asked.
void SeamAdjustMainWidget::startSolid(const QString &ask, bool toUser)
{
    if (!m_curModel || !m_curControl)
        return;
    // No seam data ever reached the cards, neither sent now nor fixed
    // before: a fix would fix nothing.
    SeamAdjustHWDataSaveModel *unfixed = m_curControl->getSaveModel();
    SeamAdjustDataSentModel *held = m_curControl->getSentModel();
    if ((!unfixed || unfixed->getCabinetAdjustList().isEmpty()) && (!held || held->getCabinetAdjustList().isEmpty())) {
        warning(tr("固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。"), tr("关闭"));
        return;
    }
    if (question(ask) != 1)
        return;
    showProcessing(tr("正在固化请稍候。"));
    const bool started = m_curControl->saveToFlash();
    if (m_curView)
        m_curView->setSolidSuccess(started);
    m_solidStarted = started;
    m_solidToUser = toUser;
    m_fixUnderWay = started;
    if (!started)
        hideProcessing();
}

void SeamAdjustMainWidget::slot_SolidToFactory()
{
    if (!m_curModel || !m_curControl)
        return;
    if (eraseQuestion(tr("是否固化至工厂区？")) != 1)
        return;
    showProcessing(tr("正在固化至工厂区，请稍候。"));
    const bool started = m_curControl->saveToFactory();
    if (m_curView)
        m_curView->setSolidSuccess(started);
    m_fixUnderWay = started;
    if (!started)
        hideProcessing();
}

void SeamAdjustMainWidget::slot_RecoverToFactory()
{
    if (!m_curControl)
        return;
    if (!m_curControl->recoverToFactory())
        warning(tr("加载工厂区失败！"), tr("确定"));
}

void SeamAdjustMainWidget::slot_RecoverToUser()
{
    if (!m_curControl)
        return;
    if (!m_curControl->recoverToUser())
        warning(tr("加载用户区失败！"), tr("确定"));
}

void SeamAdjustMainWidget::slot_CloseAdjust()
{
    if (!m_curModel || !m_curControl)
        return;
    showProcessing(tr("正在关闭调节，请稍候。"));
    if (!m_curControl->closeAdjust()) {
        hideProcessing();
        warning(tr("关闭调节失败！"), tr("关闭"));
    }
}

int SeamAdjustMainWidget::indexOfControl(QObject *control) const
{
    for (int i = 0; i < m_controls.size(); ++i)
        if (m_controls.at(i) == control)
            return i;
    return -1;
}

SeamRectZoneViewWidget *SeamAdjustMainWidget::viewOf(QObject *control) const
{
    const int index = indexOfControl(control);
    return index >= 0 ? m_views.value(index) : m_curView;
}

void SeamAdjustMainWidget::slot_SendFinish(QObject *sender, bool isSucceed)
{
    m_adjustReady = true;
    setBusyControlsEnabled(true);
    const int index = indexOfControl(sender);
    std::shared_ptr<HeldLines> held;
    for (int i = 0; i < m_heldLines.size(); ++i)
        if (m_heldLines.at(i)->control == sender) {
            held = m_heldLines.takeAt(i);
            break;
        }
    if (held && !isSucceed)
        putBackHeldLines(*held, index);
    {
        auto *control = qobject_cast<SeamDataControl *>(sender);
        SeamRectZoneViewWidget *view = viewOf(sender);
        if (view && (isSucceed || (control && control->lastChainReachedACard())))
            view->setCardsHoldUnfixed(true);
    }
    SeamDataPreviewer *previewer = index >= 0 ? m_previewers.value(index) : m_curPreviewer;
    SeamDataWidget *out = previewer ? previewer->getSeamDataWidget() : nullptr;
    if (isSucceed) {
        if (m_targetCount > 6 && out) {
            out->setLabelIsVisible(false);
            out->setMovieLabelIsVisible(false);
        }
        m_detailFrame->setCheckState(false);
        hideProcessing();
        // The file of the screen whose control sent, which need not be the
        // current one any more.
        SeamDataControl *control = index >= 0 ? m_controls.at(index) : m_curControl;
        SeamRectZoneViewWidget *view = viewOf(sender);
        if (control && view && control->getSaveModel()) {
            const QString path = tempFilePath(m_hwDataDir, view->uid());
            if (!path.isEmpty()) {
                QByteArray payload;
                SeamDataSerializer::serializeSeamAdjustDataKeeper(control->getSaveModel()->getCabinetAdjustList(),
                                                                  &payload);
                saveWorkingFile(payload, path);
            }
        }
    } else {
        if (m_targetCount > 6 && out) {
            out->setLabelIsVisible(false);
            out->setMovieLabelIsVisible(false);
        }
        if (out) {
            out->setTipLabelFontColor(TipRed);
            out->setTipText(tr("提示：发送失败。"));
            out->setLabelIsVisible(true);
        }
        hideProcessing();
        // Which cabinets, told once for as long as the same ones fail: the
        // short tip is all the output window has room for.
        const QString why = sendFailedText(index >= 0 ? m_controls.at(index) : m_curControl);
        if (!why.isEmpty() && why != m_lastSendFailure) {
            m_lastSendFailure = why;
            warning(why, tr("关闭"));
        }
    }
    if (isSucceed)
        m_lastSendFailure.clear();
    setFocus(Qt::OtherFocusReason);
}

QString SeamAdjustMainWidget::sendFailedText(SeamDataControl *control) const
{
    const QList<CabinetInfo *> unanswered = control ? control->unansweredCabinets() : QList<CabinetInfo *>();
    if (unanswered.isEmpty() || !control->getDataModel())
        return QString();
    // The cabinets by the numbers the zone view shows them with.
    const QList<CabinetInfo *> all = control->getDataModel()->getCabinetInfoList();
    QList<int> numbers;
    const CabinetInfo *first = unanswered.first();
    for (CabinetInfo *cabinet : unanswered) {
        numbers << all.indexOf(cabinet) + 1;
        if (cabinet->getUnConnectID() < first->getUnConnectID())
            first = cabinet;
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList shown;
    for (int number : qAsConst(numbers))
        shown << QString::number(number);
    return tr("发送失败：箱体 %1 的接收卡没有接受数据（输出口 %2 第 %3 张接收卡起），请按实际的接收卡连线。")
        .arg(shown.join(QStringLiteral(", ")))
        .arg(int(quint8(first->getUnPortID())) + 1)
        .arg(int(first->getUnConnectID()) + 1);
}

void SeamAdjustMainWidget::slot_eraseSeamEffectFinished(QObject *sender, bool isSucceed)
{
    m_eraseAllReady = true;
    setBusyControlsEnabled(true);
    if (isSucceed)
        return;
    const int index = indexOfControl(sender);
    SeamDataPreviewer *previewer = index >= 0 ? m_previewers.value(index) : m_curPreviewer;
    if (!previewer)
        return;
    SeamDataWidget *out = previewer->getSeamDataWidget();
    out->setMovieLabelIsVisible(false);
    out->setTipLabelFontColor(TipRed);
    out->setTipText(tr("提示：清除所有边缝效果失败！"));
    out->setLabelIsVisible(true);
}

void SeamAdjustMainWidget::slot_eraseSelectSeamEffectFinished(QObject *sender, bool isSucceed)
{
    m_eraseSelectReady = true;
    setBusyControlsEnabled(true);
    const int index = indexOfControl(sender);
    SeamDataPreviewer *previewer = index >= 0 ? m_previewers.value(index) : m_curPreviewer;
    if (!previewer)
        return;
    SeamDataWidget *out = previewer->getSeamDataWidget();
    out->setTipText(QString());
    out->setLabelIsVisible(false);
    out->setMovieLabelIsVisible(false);
    if (!isSucceed) {
        out->setTipLabelFontColor(TipRed);
        out->setTipText(tr("提示：清除选中边缝效果失败！"));
        out->setLabelIsVisible(true);
    }
}

void SeamAdjustMainWidget::writeFile()
{
    if (!m_curControl || !m_curView)
        return;
    const QString path = tempFilePath(m_sendDir, m_curView->uid());
    if (!path.isEmpty() && m_curControl->getSentModel()) {
        QByteArray payload;
        SeamDataSerializer::serializeSeamAdjustDataKeeper(m_curControl->getSentModel()->getCabinetAdjustList(),
                                                          &payload);
        saveWorkingFile(payload, path);
    }
    if (m_curControl->getSaveModel())
        m_curControl->getSaveModel()->clearCabinetAdjustList();
    deleteDirFile(m_hwDataDir);
    m_curView->setSolidSuccess(true);
    m_curView->setCardsHoldUnfixed(false);
}

void SeamAdjustMainWidget::slot_SolidFinish(QObject *sender, bool isSucceed)
{
    const int index = indexOfControl(sender);
    if (index >= 0 && index != m_tabWidget->currentIndex()) {
        // Write the fixing screen's file, not the current one's.
        SeamDataControl *control = m_curControl;
        SeamRectZoneViewWidget *view = m_curView;
        m_curControl = m_controls.at(index);
        m_curView = m_views.value(index);
        if (isSucceed)
            writeFile();
        m_curControl = control;
        m_curView = view;
    } else if (isSucceed) {
        writeFile();
    }
    if (isSucceed) {
        information(m_solidToUser ? tr("固化至用户区成功！") : tr("固化成功！"), tr("关闭"));
    } else {
        markFixFailed(index);
        warning(tr("固化失败。"), tr("关闭"));
    }
    hideProcessing();
    fixEnded(isSucceed);
}

// A failed fix leaves the cards' data unfixed: the next close asks again.
void SeamAdjustMainWidget::markFixFailed(int index)
{
    if (SeamRectZoneViewWidget *view = index >= 0 ? m_views.value(index) : m_curView)
        view->setSolidSuccess(false);
}

void SeamAdjustMainWidget::fixEnded(bool succeeded)
{
    m_fixUnderWay = false;
    const bool closing = m_closeAfterFix && succeeded;
    m_closeAfterFix = false;
    // Queued: the fix may end inside the close that asked for it.
    if (closing)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void SeamAdjustMainWidget::slot_saveToFactoryFinished(QObject *sender, bool isSucceed)
{
    const int index = indexOfControl(sender);
    if (isSucceed) {
        SeamDataControl *control = m_curControl;
        SeamRectZoneViewWidget *view = m_curView;
        if (index >= 0) {
            m_curControl = m_controls.at(index);
            m_curView = m_views.value(index);
        }
        writeFile();
        m_curControl = control;
        m_curView = view;
        information(tr("固化至工厂区成功！"), tr("关闭"));
    } else {
        markFixFailed(index);
        warning(tr("固化至工厂区失败！"), tr("关闭"));
    }
    hideProcessing();
    fixEnded(isSucceed);
}

void SeamAdjustMainWidget::slot_recoverToFactoryFinished(QObject *, bool isSucceed)
{
    hideProcessing();
    if (isSucceed)
        information(tr("加载工厂区成功！"), tr("关闭"));
    else
        warning(tr("查看工厂区失败！"), tr("关闭"));
}

void SeamAdjustMainWidget::slot_recoverToUserFinished(QObject *, bool isSucceed)
{
    hideProcessing();
    if (isSucceed)
        information(tr("加载用户区成功！"), tr("关闭"));
    else
        warning(tr("查看用户区失败！"), tr("关闭"));
}

void SeamAdjustMainWidget::slot_closeAdjustFinished(QObject *, bool isSucceed)
{
    if (!isSucceed)
        warning(tr("关闭调节失败！"), tr("关闭"));
    hideProcessing();
}

void SeamAdjustMainWidget::slot_correctionOnFinished(QObject *, bool isSucceed)
{
    if (!isSucceed)
        warning(tr("切换校正类型失败！"), tr("关闭"));
}

// ---- Saving a seam file ----------------------------------------------------

QString SeamAdjustMainWidget::fixedSendFile()
{
    if (m_sendDir.isEmpty() || !m_curView)
        return QString();
    const QDir dir(m_sendDir);
    const QString uid = m_curView->uid();
    for (const QString &name : dir.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted)) {
        if (name.section(QLatin1Char('.'), 0, 0) != uid)
            continue;
        // A fix without any seam sent leaves a file with nothing to save.
        const QList<CabinetAdjustKeeper *> fixed = loadSendDataFromFile(dir.filePath(name));
        const bool hasData = !fixed.isEmpty();
        SeamDataSerializer::deleteCabinetAdjustKeeperList(fixed);
        return hasData ? dir.filePath(name) : QString();
    }
    return QString();
}

bool SeamAdjustMainWidget::saveSendFile()
{
    if (!m_solidStarted) {
        warning(tr("保存失败，请先固化亮暗线调节参数。"), tr("关闭"));
        return false;
    }
    // Told before a name is asked for: there is nothing to write under it.
    const QString fixed = fixedSendFile();
    if (fixed.isEmpty()) {
        warning(tr("无亮暗线调节参数，保存失败。"), tr("关闭"));
        return false;
    }
    const QString caption = tr("保存");
    const QString filter = tr("亮暗线文件") + QStringLiteral(" (*.saj)");
    const QString chosen = seamWindowFileChooser()
        ? seamWindowFileChooser()(this, caption, filter)
        : QFileDialog::getSaveFileName(this, caption, QString(), filter);
    if (chosen.isEmpty())
        return false;
    // The dialog adds no ending, and the restore dialog lists only seam files.
    QString target = chosen;
    if (QFileInfo(target).suffix().compare(QLatin1String("saj"), Qt::CaseInsensitive) != 0)
        target += QStringLiteral(".saj");
    if (Controls::replacesUnaskedFile(chosen, target) && eraseQuestion(Controls::replaceFileQuestion(target)) != 1)
        return false;
    // Replaced as a whole: a failed write keeps the file that was there.
    QByteArray bytes;
    QString reason;
    if (!SafeFile::readFile(fixed, &bytes, &reason) || !SafeFile::writeFile(target, bytes, &reason)) {
        warning(tr("亮暗线调节数据保存失败：%1").arg(reason), tr("关闭"));
        return false;
    }
    return true;
}

void SeamAdjustMainWidget::slot_Save()
{
    if (!m_curModel)
        return;
    const bool saved = saveSendFile();
    if (m_curView)
        m_curView->setSaveSuccess(saved);
    if (saved)
        information(tr("亮暗线调节数据保存成功。"), tr("关闭"));
}

// ---- Closing ---------------------------------------------------------------

bool SeamAdjustMainWidget::canClosed()
{
    const bool rt = m_realTimeBox->isChecked();
    const bool v = isCurModelSetValue();
    // A send no card took leaves nothing on the cards to fix.
    const bool s = m_curView && m_curView->bSendSuccess() && m_curView->cardsHoldUnfixed();
    const bool f = m_curView && m_curView->bSolidSuccess();
    const bool a = m_curView && m_curView->bSaveSuccess();
    if (!rt && v && !s)
        return question(tr("调节数据未发送，是否继续关闭？")) == 1;
    if (!rt && s && !f)
        return question(tr("发送数据未固化，是否继续关闭？")) == 1;
    if (!rt && f && !a)
        return question(tr("固化数据未保存，是否继续关闭？")) == 1;
    if (rt && s && !f) {
        const int answer = CustomMegBox::tipMessageBox(this, tr("提示"),
                                                       tr("发送数据未固化，固化至用户区还是工厂区？"), false,
                                                       tr("用户区"), tr("工厂区"), tr("关闭不固化"), true, 64, 64, 80);
        if (answer == 0)
            return true;
        // The close the user confirmed follows the fix once it succeeded.
        m_closeAfterFix = answer == 1 || answer == 2;
        m_fixUnderWay = false;
        if (answer == 1)
            slot_SolidToFactory();
        else if (answer == 2)
            slot_SolidToUser();
        if (!m_fixUnderWay)
            m_closeAfterFix = false; // declined, or not started
        return false;
    }
    return true;
}

namespace {

// Controls writing their gamma tables back after their window let them go.
QList<QPointer<SeamDataControl>> &writeBacks()
{
    static QList<QPointer<SeamDataControl>> list;
    return list;
}

} // namespace

int SeamAdjustMainWidget::pendingWriteBacks()
{
    QList<QPointer<SeamDataControl>> &list = writeBacks();
    list.removeAll(QPointer<SeamDataControl>());
    return list.size();
}

void SeamAdjustMainWidget::releasePerScreenObjects()
{
    m_heldLines.clear();
    for (int i = 0; i < m_controls.size(); ++i) {
        SeamDataControl *control = m_controls.at(i);
        disconnect(control, nullptr, this, nullptr);
        if (!m_writeBack.contains(control)) {
            delete control;
            continue;
        }
        // Its gamma write-back runs on: it goes when that has ended, with
        // its stores and its model (which it reads while building).
        if (SeamAdjustDataModel *model = m_models.value(i)) {
            disconnect(model, nullptr, nullptr, nullptr);
            model->setParent(control);
            m_models[i] = nullptr;
        }
        connect(control, &SeamDataControl::signal_recoverInitializeFinished, control,
                [control](QObject *, bool) { control->deleteLater(); });
        QTimer::singleShot(WriteBackDeadlineMs, control, &QObject::deleteLater);
        writeBacks().append(control);
    }
    m_writeBack.clear();
    m_controls.clear();
    qDeleteAll(m_models);
    m_models.clear();
    m_curModel = nullptr;
    m_curControl = nullptr;
    m_loadLocalFiles = false;

    qDeleteAll(m_views);
    m_views.clear();
    m_curView = nullptr;

    if (m_detailFrame)
        m_detailFrame->clearDataItems();
    if (m_curPreviewer && m_curPreviewer->getSeamDataWidget())
        m_curPreviewer->getSeamDataWidget()->close();
    qDeleteAll(m_previewers);
    m_previewers.clear();
    m_curPreviewer = nullptr;

    if (m_screens) {
        for (ScreenDataInEditZone *screen : qAsConst(*m_screens)) {
            qDeleteAll(screen->cabinets);
            delete screen;
        }
        m_screens->clear();
    }
}

void SeamAdjustMainWidget::reject()
{
    if (!m_closed) {
        close();
        return;
    }
    SeamDialogBase::reject();
}

void SeamAdjustMainWidget::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (!canClosed()) {
        event->ignore();
        return;
    }
    releaseMonitorPause();
    for (SeamDataControl *control : qAsConst(m_controls))
        if (control->gammaTablesRead() && control->writeGamma(false))
            m_writeBack.insert(control);
    deleteDirFile(m_sendDir);
    deleteDirFile(m_modelDir);
    disconnect(m_tabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
    releasePerScreenObjects();
    m_closed = true;
    event->accept();
    SeamDialogBase::closeEvent(event);
}
