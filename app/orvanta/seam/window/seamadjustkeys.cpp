// The seam window's keyboard, its selection and step tools, the output
// window switches and its texts.

#include "seam/window/seamadjustmainwidget.h"

#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/shortcut/seamshortcutkeydialog.h"
#include "seam/shortcut/validkeysdata.h"
#include "seam/window/mutexbuttonex.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/window/testscreendialog.h"
#include "seam/zoneview/seamdetailframe.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include "comboboxex.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

QString seamShowButtonStyle(bool shown);

void SeamAdjustMainWidget::loadKeysFromDialog()
{
    if (!m_shortCutDialog) {
        m_shortCutDialog = new SeamShortCutKeyDialog(this);
        m_shortCutDialog->initSeamShortCutKeyData();
    }
    const ValidKeysData *valid = m_shortCutDialog->getValidKeysData();
    setKeyMapModel(m_shortCutDialog->getKeyMapModel(), valid ? valid->getMapKeysValue() : QMap<Qt::Key, QString>());
}

void SeamAdjustMainWidget::setKeyMapModel(const SeamKeyMapModel &keyMap, const QMap<Qt::Key, QString> &names)
{
    m_keyMap = keyMap;
    m_keyNames = names;
    updateSelectSeamKeys();
    updateChangeSeamKeys();
}

void SeamAdjustMainWidget::updateSelectSeamKeys()
{
    m_upKey = seamKeyAt(m_keyMap, KeySideSelected, 0, 0, m_upKey);
    m_downKey = seamKeyAt(m_keyMap, KeySideSelected, 1, 0, m_downKey);
    m_leftKey = seamKeyAt(m_keyMap, KeySideSelected, 2, 0, m_leftKey);
    m_rightKey = seamKeyAt(m_keyMap, KeySideSelected, 3, 0, m_rightKey);
}

void SeamAdjustMainWidget::updateChangeSeamKeys()
{
    // A combination is taken only whole (two keys).
    const QList<Qt::Key> inc = m_keyMap.value(KeySideRegulate).value(0);
    if (inc.size() >= 2) {
        m_incFirst = seamKeyAt(m_keyMap, KeySideRegulate, 0, 0, m_incFirst);
        m_incSecond = seamKeyAt(m_keyMap, KeySideRegulate, 0, 1, m_incSecond);
    }
    const QList<Qt::Key> dec = m_keyMap.value(KeySideRegulate).value(1);
    if (dec.size() >= 2) {
        m_decFirst = seamKeyAt(m_keyMap, KeySideRegulate, 1, 0, m_decFirst);
        m_decSecond = seamKeyAt(m_keyMap, KeySideRegulate, 1, 1, m_decSecond);
    }
}

QString SeamAdjustMainWidget::serviceWord() const
{
    static const QString fallback = QStringLiteral("Tupez");
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    const SystemConfig *config = loader ? loader->getSystemConfig() : nullptr;
    if (!config)
        return fallback;
    const QString word = config->property("SeamServiceWord").toString();
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]+$"));
    return letters.match(word).hasMatch() ? word : fallback;
}

bool SeamAdjustMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        return true;
    return SeamDialogBase::eventFilter(watched, event);
}

void SeamAdjustMainWidget::applyOutputShown()
{
    toolButton(QStringLiteral("showOutput"))->setStyleSheet(seamShowButtonStyle(m_outputShown));
    if (m_curPreviewer)
        m_curPreviewer->show(m_outputShown, m_curPreviewer->getBExtendScreen());
    keepClearOfOutput();
}

void SeamAdjustMainWidget::handleSideSelectKey(QKeyEvent *event)
{
    m_dashState = false;
    slot_DashLine();
    setFocusPolicy(Qt::NoFocus);
    m_curView->setKeys(m_upKey, m_downKey, m_leftKey, m_rightKey);
    m_curView->setViewFocus();
    m_curView->selectSeamByKeyPress(event);
    m_sideKeys.clear();
}

void SeamAdjustMainWidget::keyPressEvent(QKeyEvent *event)
{
    const auto k = static_cast<Qt::Key>(event->key());
    if (event->modifiers() == Qt::ShiftModifier) {
        if (k == Qt::Key_H && m_curPreviewer) {
            m_outputShown = !m_outputShown;
            applyOutputShown();
        } else if (k == Qt::Key_E && m_curPreviewer) {
            if (m_curModel) {
                m_curPreviewer->show(true, m_nextExtended);
                keepClearOfOutput();
                setFocus(Qt::OtherFocusReason);
            }
            m_positionBox->setCurrentIndex(m_nextExtended ? 1 : 0);
            m_nextExtended = !m_nextExtended;
        } else if (k == Qt::Key_F1 && m_curPreviewer) {
            m_curPreviewer->setVisibleLabel(!m_curPreviewer->getVisibleLabel());
        }
    }
    setFocus(Qt::OtherFocusReason);

    const QString word = serviceWord().toUpper();
    if (!word.isEmpty() && (k & 0xFFFF) == word.at(m_serviceIndex).unicode()) {
        if (++m_serviceIndex == word.size()) {
            showServiceButtons();
            m_serviceIndex = 0;
        }
    } else {
        m_serviceIndex = 0;
    }

    for (QList<Qt::Key> *list : {&m_modeKeys, &m_regulateKeys, &m_sideKeys, &m_eraseAllKeys, &m_eraseSelectKeys})
        if (!list->contains(k))
            list->append(k);

    if (m_sideKeys.size() == 1 && m_curView
        && (k == m_upKey || k == m_downKey || k == m_leftKey || k == m_rightKey))
        handleSideSelectKey(event);

    const QList<Qt::Key> eraseSelect = m_keyMap.value(KeyEraseSelectedData).value(0);
    if (m_eraseSelectKeys.size() == 1 && !eraseSelect.isEmpty() && k == eraseSelect.first()) {
        if (toolButton(QStringLiteral("eraseSelected"))->isEnabled() && m_eraseSelectReady) {
            m_eraseSelectReady = false;
            eraseSelectSeamEffect(true);
        }
        m_sideKeys.removeAll(k);
        m_regulateKeys.removeAll(k);
        m_eraseSelectKeys.clear();
    }
    const QList<Qt::Key> eraseAll = m_keyMap.value(KeyEraseAllData).value(0);
    if (m_eraseAllKeys.size() == 1 && !eraseAll.isEmpty() && k == eraseAll.first()) {
        if (toolButton(QStringLiteral("eraseAll"))->isEnabled() && m_eraseAllReady) {
            m_eraseAllReady = false;
            eraseAllSeamEffect(true);
        }
        m_sideKeys.removeAll(k);
        m_regulateKeys.removeAll(k);
        m_eraseAllKeys.clear();
    }
    if (k == m_incFirst || k == m_decFirst) {
        m_onceOff = true;
        slot_DashLine();
    }
    QDialog::keyPressEvent(event);
}

void SeamAdjustMainWidget::keyReleaseEvent(QKeyEvent *event)
{
    const auto k = static_cast<Qt::Key>(event->key());
    if ((k == m_incFirst || k == m_decFirst) && m_adjustReady) {
        m_dashState = false;
        slot_DashLine();
    }

    const QList<Qt::Key> mode = m_keyMap.value(KeySelectMode).value(0);
    if (!mode.isEmpty() && m_modeKeys == mode) {
        if (m_panelMode)
            slot_SelectCabinet();
        else
            slot_SelectPanel();
    }
    m_modeKeys.clear();

    m_sideKeys.removeAll(k);
    m_eraseAllKeys.removeAll(k);
    m_eraseSelectKeys.removeAll(k);

    if (m_regulateKeys.size() <= 1) {
        m_regulateKeys.clear();
        return;
    }
    const Qt::Key first = m_regulateKeys.at(0);
    const Qt::Key second = m_regulateKeys.at(1);
    const bool increase = first == m_incFirst && second == m_incSecond;
    const bool decrease = !increase && first == m_decFirst && second == m_decSecond;
    if (increase || decrease) {
        m_regulateKeys.removeAll(increase ? m_incSecond : m_decSecond);
        if (m_adjustReady) {
            m_adjustReady = false;
            const double before = m_spinBox->value();
            const double limit = increase ? m_spinBox->maximum() : m_spinBox->minimum();
            if (qFuzzyCompare(before, limit)) {
                m_adjustReady = true;
                m_dashState = false;
                slot_DashLine();
            } else {
                m_spinBox->setValue(before + (increase ? 1 : -1) * m_spinBox->singleStep());
                // A value the spin box bounded to where it already was is no
                // change: nothing will report back.
                if (qFuzzyCompare(m_spinBox->value(), before))
                    m_adjustReady = true;
            }
        }
    }
    m_regulateKeys.removeAll(k);
}

// ---- Selection tools -------------------------------------------------------

void SeamAdjustMainWidget::slot_setViewSceneFocus(QKeyEvent *event)
{
    if (!m_curView)
        return;
    m_curView->setViewFocus();
    const auto k = static_cast<Qt::Key>(event->key());
    if (k == m_upKey || k == m_downKey || k == m_leftKey || k == m_rightKey)
        handleSideSelectKey(event);
}

void SeamAdjustMainWidget::slot_Erase()
{
    if (!m_curModel || !m_curPreviewer)
        return;
    m_curPreviewer->resetAllSelectedRectZone();
    if (m_curView)
        m_curView->clearSeamLineItemState();
    m_curModel->clearSelectedLineData(true);
    m_detailFrame->clearDataItems();
}

namespace {

void applySelectType(SeamAdjustMainWidget *w, int type, const QList<SeamRectZoneViewWidget *> &views)
{
    for (SeamRectZoneViewWidget *view : views)
        view->setSelectType(static_cast<enSelectType>(type));
    Q_UNUSED(w)
}

} // namespace

#define SEAM_SELECT_SLOT(slot, type, chosen)                                                                    \
    void SeamAdjustMainWidget::slot()                                                                            \
    {                                                                                                            \
        if (!m_curModel)                                                                                         \
            return;                                                                                              \
        m_selectType = type;                                                                                     \
        applySelectType(this, type, m_views);                                                                    \
        if (m_curPreviewer)                                                                                      \
            m_curPreviewer->resetAllSelectedRectZone();                                                          \
        if (m_curView)                                                                                           \
            m_curView->resetSeamLineItemTag();                                                                   \
        m_curModel->clearSelectedLineData(true);                                                                 \
        m_detailFrame->clearDataItems();                                                                         \
        toolButton(QStringLiteral("selectAll"))                                                                  \
            ->setStyleSheet(chosen == 0 ? m_selectAllStyleChosen : m_selectAllStyle);                           \
        toolButton(QStringLiteral("selectCol"))                                                                  \
            ->setStyleSheet(chosen == 1 ? m_selectColStyleChosen : m_selectColStyle);                           \
        toolButton(QStringLiteral("selectRow"))                                                                  \
            ->setStyleSheet(chosen == 2 ? m_selectRowStyleChosen : m_selectRowStyle);                           \
    }
SEAM_SELECT_SLOT(slot_SelectAll, 0, 0)
SEAM_SELECT_SLOT(slot_SelectCol, 1, 1)
SEAM_SELECT_SLOT(slot_SelectRow, 2, 2)
#undef SEAM_SELECT_SLOT

void SeamAdjustMainWidget::slot_SelectOneSideClicked()
{
    for (SeamRectZoneViewWidget *view : qAsConst(m_views))
        view->setSelectedSideType(OneSide);
}

void SeamAdjustMainWidget::slot_SelectTwoSideClicked()
{
    for (SeamRectZoneViewWidget *view : qAsConst(m_views))
        view->setSelectedSideType(TwoSides);
}

void SeamAdjustMainWidget::slot_Hide()
{
    const bool hide = toolButton(QStringLiteral("hideArea"))->isChecked();
    const QSize size = hide ? QSize(1100, 210) : QSize(1100, 660);
    setMinimumSize(size);
    resize(size);
    for (QWidget *w : std::initializer_list<QWidget *>{m_tabWidget, m_detailFrame, m_tabSeparator, m_detailSeparator})
        w->setVisible(!hide);
}

void SeamAdjustMainWidget::slot_ShortCutKey()
{
    m_shortCutDialog->initSeamShortCutKeyData();
    m_shortCutDialog->exec();
    loadKeysFromDialog();
}

void SeamAdjustMainWidget::slot_ShowSeamDataScreenWidget()
{
    if (!m_curModel)
        return;
    m_outputShown = !m_outputShown;
    applyOutputShown();
}

void SeamAdjustMainWidget::slot_ScreenColorChange(int index)
{
    if (!m_curModel || !m_curPreviewer)
        return;
    static const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    if (index >= 0 && index < 4)
        m_curPreviewer->setSeamPalette(colours[index]);
}

void SeamAdjustMainWidget::slot_valueChange(int value)
{
    if (m_curPreviewer)
        m_curPreviewer->setBrightnessValue(value);
}

#define SEAM_STEP_SLOT(slot, index, spinStep, sliderStep)                                                       \
    void SeamAdjustMainWidget::slot()                                                                            \
    {                                                                                                            \
        m_stepButtons.at(index)->setChecked(true);                                                               \
        m_spinBox->setSingleStep(spinStep);                                                                      \
        m_slider->setSingleStep(sliderStep);                                                                     \
    }
SEAM_STEP_SLOT(slot_stepFstClicked, 0, 0.005, 5)
SEAM_STEP_SLOT(slot_stepSecClicked, 1, 0.001, 1)
SEAM_STEP_SLOT(slot_stepThirClicked, 2, 0.01, 10)
SEAM_STEP_SLOT(slot_stepFourClicked, 3, 0.002, 2)
#undef SEAM_STEP_SLOT

// ---- Texts -----------------------------------------------------------------

void SeamAdjustMainWidget::updateLanguage()
{
    setWindowTitle(tr("亮暗线调节"));
    toolButton(QStringLiteral("screenColour"))->setToolTip(tr("屏显颜色"));
    m_correctionBox->setToolTip(tr("校正类型"));
    const QStringList correction = {tr("关闭校正"), tr("色度校正"), tr("亮度校正")};
    const QStringList position = {tr("主显示"), tr("扩展显示")};
    // The texts belong to the rows of the list; the narrow box itself shows
    // only the current row's picture, and a text in its model would be drawn
    // over that picture.
    auto setItems = [](ComboBoxEx *box, const QStringList &texts) {
        const QList<QListWidgetItem *> rows = box->getWidgetItemList();
        for (int i = 0; i < rows.size() && i < texts.size(); ++i) {
            if (auto *item = qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(rows.at(i))))
                item->setText(texts.at(i));
        }
        box->showCurrentRow();
        box->setListViewWidth(comboListWidth(box));
    };
    setItems(m_correctionBox, correction);
    m_positionBox->setToolTip(tr("屏显位置"));
    setItems(m_positionBox, position);
    m_adjustLabel->setText(tr("选中区域参数调节"));
    // As wide as the language's text: the box cuts what does not fit.
    const QString gamma = tr("启用Gamma");
    m_gammaBox->setFixedWidth(m_gammaBox->widthFor(gamma));
    m_gammaBox->setText(gamma);
    m_realTimeBox->setText(tr("实时发送"));
    setBottomButtonText(m_sendBtn, tr("发送"));
    setBottomButtonText(m_solidBtn, tr("固化"));
    setBottomButtonText(m_solidUserBtn, tr("固化至用户区"));
    setBottomButtonText(m_saveBtn, tr("保存"));
    setBottomButtonText(m_solidFactoryBtn, tr("固化至工厂区"));
    setBottomButtonText(m_loadFactoryBtn, tr("加载工厂区"));
    setBottomButtonText(m_loadUserBtn, tr("加载用户区"));
    setBottomButtonText(m_closeAdjustBtn, tr("关闭调节"));
    const QList<QPair<const char *, QString>> tips = {
        {"clearSelection", tr("清除选中状态")}, {"eraseAll", tr("清除所有边缝效果")},
        {"eraseSelected", tr("清除选中边缝效果")}, {"hideArea", tr("隐藏/显示选择区")},
        {"shortcut", tr("键盘快捷键")}, {"showOutput", tr("显示打屏窗口")},
        {"numbers", tr("显示编号")}, {"dashed", tr("选中显示虚线框")},
        {"cabinet", tr("箱体模式")}, {"panel", tr("灯板模式")},
        {"selectAll", tr("行列同时选")}, {"selectRow", tr("行选")},
        {"selectCol", tr("列选")}, {"oneSide", tr("单边选择")},
        {"twoSide", tr("双边选择")}};
    for (const auto &tip : tips)
        toolButton(QLatin1String(tip.first))->setToolTip(tip.second);
    if (QAbstractButton *max = titleBar()->titleButton(OrvantaSpace::TitleBar::MaximizeButton))
        max->setToolTip(tr("最大化"));
    if (QAbstractButton *restore = titleBar()->titleButton(OrvantaSpace::TitleBar::RestoreButton))
        restore->setToolTip(tr("向下还原"));
    m_stepLabel->setText(tr("精度选择"));
    const QStringList legend = {tr("未处理"), tr("已选中"), tr("已调值"), tr("调值并选中")};
    for (int i = 0; i < m_legendLabels.size() && i < legend.size(); ++i)
        m_legendLabels.at(i)->setText(legend.at(i));
    if (m_processing)
        m_processing->setTextLabelValue(tr("正在初始化信息。"), false);
    m_detailFrame->updateLanguage();
    if (m_shortCutDialog)
        m_shortCutDialog->updateLanguage();
    if (m_testDialog)
        m_testDialog->updateLanguage();
    updateFrameLanguage();
}
