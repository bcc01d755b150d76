/*
 * Builds the page of device commands and reports clicks to its owner through signals; the commands
 * themselves are carried out elsewhere. Two buttons act differently: the test picture tile opens
 * the popup of its combo box, and the brightness button first shows the dialog that the page
 * creates in its constructor. Data for that dialog comes back from the owner through the setters,
 * which pass it straight on. The button texts are set in the constructor and again in
 * updateLanguage(), so both lists have to match.
 */
#include "devicetoolwidget.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "screenbrightnessadjustdialog.h"
#include "toolbuttons.h"
#include "shell/tooltabslog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// img("Reconnect", "normal") gives ":/Resource/Image/deviceTab/btn_Reconnect_normalDouble.png".
// Resource paths are case-sensitive, so name and state must be written as in the file name.
QString img(const char *name, const char *state)
{
    return QStringLiteral(":/Resource/Image/deviceTab/btn_%1_%2Double.png").arg(QLatin1String(name), QLatin1String(state));
}

// The seam pictures lie in a folder of their own; the adjustment and the restore button share
// them.
QString apertureImg(const char *state)
{
    return QStringLiteral(":/Resource/Image/deviceTab/ApertureCorrection/btn_ApertureCorrection_%1Double.png")
        .arg(QLatin1String(state));
}

} // namespace

DeviceToolWidget::DeviceToolWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(ToolTabKit::styleText());
    m_firstGroup = new CommomToolWidget(this);
    m_secondGroup = new CommomToolWidget(this);
    m_thirdGroup = new CommomToolWidget(this);
    // Created together with the page and as its child, so data can be passed to it before it is
    // first shown.
    m_brightnessDialog = new ScreenBrightnessAdjustDialog(this);

    using ToolTabKit::makeToolButton;
    m_reconnectBtn = makeToolButton(this, tr("重连设备"), img("Reconnect", "normal"), img("Reconnect", "disable"));
    m_refreshBtn = makeToolButton(this, tr("刷新设备"), img("Refresh", "normal"), img("Refresh", "disable"));
    m_hotBackBtn = makeToolButton(this, tr("热备份"), img("HotBack", "normal"), img("HotBack", "disable"));
    m_apertureBtn = makeToolButton(this, tr("亮暗线"), apertureImg("normal"), apertureImg("disable"));
    m_apertureRecoverBtn = makeToolButton(this, apertureRecoverText(), apertureImg("normal"), apertureImg("disable"));
    m_mappingBtn = makeToolButton(this, tr("映射"), img("Mapping", "normal"), img("Mapping", "disable"));
    // The tile pairs a button with a combo box: only the button goes into the group, and
    // slot_btnTestDisplay() opens the box.
    m_testDisplayTile = ToolTabKit::makeComboTile(this, "isTabWidgetComboBoxMac", tr("测试画面"));
    m_factoryBtn = makeToolButton(this, tr("恢复出厂"), img("RestoreFactory", "normal"),
                                  img("RestoreFactory", "disable"));
    m_brightnessBtn = makeToolButton(this, tr("亮度调节"), img("brightnessAdjust", "normal"),
                                     img("brightnessAdjust", "disable"));
    // Belongs to none of the three groups and goes straight into the page layout, so hiding a
    // group leaves it in place.
    m_multiBatchBtn = makeToolButton(this, tr("多批次调节"), img("multiBatch", "normal"), img("multiBatch", "disable"));

    m_firstGroup->addContentWidget(m_reconnectBtn);
    m_firstGroup->addContentWidget(m_refreshBtn);
    m_secondGroup->addContentWidget(m_hotBackBtn);
    m_secondGroup->addContentWidget(m_apertureBtn);
    m_secondGroup->addContentWidget(m_apertureRecoverBtn);
    m_thirdGroup->addContentWidget(m_mappingBtn);
    m_thirdGroup->addContentWidget(m_testDisplayTile.button);
    m_thirdGroup->addContentWidget(m_factoryBtn);
    m_thirdGroup->addContentWidget(m_brightnessBtn);

    connect(m_reconnectBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_reconnectClicked);
    connect(m_refreshBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_refreshClicked);
    connect(m_hotBackBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_hotBackClicked);
    connect(m_apertureBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_apertureClicked);
    // Connected signal to signal, so this button needs no slot; the multi-batch button below does
    // the same.
    connect(m_apertureRecoverBtn, &QToolButton::clicked, this, &DeviceToolWidget::signal_apertureRecoverClicked);
    connect(m_mappingBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_mappingClicked);
    connect(m_testDisplayTile.button, &QPushButton::clicked, this, &DeviceToolWidget::slot_btnTestDisplay);
    connect(m_factoryBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_toolFactoryClicked);
    connect(m_brightnessBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_brightnessAdjustClicked);
    connect(m_multiBatchBtn, &QToolButton::clicked, this, &DeviceToolWidget::signal_multiBatchAdjustClicked);

    QHBoxLayout *layout = ToolTabKit::makePageLayout(this);
    layout->addWidget(m_firstGroup);
    layout->addWidget(m_secondGroup);
    layout->addWidget(m_thirdGroup);
    layout->addWidget(m_multiBatchBtn);
    // The stretch takes the spare width and keeps the groups at the left, also when some of them
    // are hidden.
    layout->addStretch();
}

// Passed straight on and not kept: the page has no copy of the writer.
void DeviceToolWidget::setBrightnessWriter(BrightnessWriter *writer)
{
    if (m_brightnessDialog)
        m_brightnessDialog->setBrightnessWriter(writer);
}

void DeviceToolWidget::setReconnectBtnIsVisible(bool visible) { m_reconnectBtn->setVisible(visible); }
void DeviceToolWidget::setRefreshBtnIsVisible(bool visible) { m_refreshBtn->setVisible(visible); }
void DeviceToolWidget::setApertureIsVisible(bool visible)
{
    // The seam restore goes with the seam adjustment.
    m_apertureBtn->setVisible(visible);
    m_apertureRecoverBtn->setVisible(visible);
}
void DeviceToolWidget::setMappingBtnIsVisible(bool visible) { m_mappingBtn->setVisible(visible); }
void DeviceToolWidget::setTestDisplayComboBoxIsVisible(bool visible) { m_testDisplayTile.button->setVisible(visible); }
void DeviceToolWidget::setReturnFacSettingBtnIsVisible(bool visible) { m_factoryBtn->setVisible(visible); }
void DeviceToolWidget::setBrightnessBtnIsVisible(bool visible) { m_brightnessBtn->setVisible(visible); }
void DeviceToolWidget::setMultiBatchAdjustBtnVisible(bool visible) { m_multiBatchBtn->setVisible(visible); }
// Acts on the group as a whole, which holds reconnect and refresh; the setters of the single
// buttons do not touch the group.
void DeviceToolWidget::setCommonToolWidgetFstIsVisible(bool visible) { m_firstGroup->setVisible(visible); }
void DeviceToolWidget::setCommonToolWidgetThirIsVisible(bool visible) { m_thirdGroup->setVisible(visible); }

void DeviceToolWidget::setReconnectBtnIsEnabled(bool enabled) { m_reconnectBtn->setBtnEnabled(enabled); }
void DeviceToolWidget::setRefreshBtnIsEnabled(bool enabled) { m_refreshBtn->setBtnEnabled(enabled); }
void DeviceToolWidget::setHotBackBtnIsEnabled(bool enabled) { m_hotBackBtn->setBtnEnabled(enabled); }
// Reaches only the adjustment button, while setApertureIsVisible() covers the restore button as
// well.
void DeviceToolWidget::setApertureBtnIsEnabled(bool enabled) { m_apertureBtn->setBtnEnabled(enabled); }
void DeviceToolWidget::setMappingBtnIsEnabled(bool enabled) { m_mappingBtn->setBtnEnabled(enabled); }
void DeviceToolWidget::setReturnFacSettingBtnIsEnabled(bool enabled) { m_factoryBtn->setBtnEnabled(enabled); }
void DeviceToolWidget::setBrightnessBtnIsEnabled(bool enabled) { m_brightnessBtn->setBtnEnabled(enabled); }
void DeviceToolWidget::setMultiBatchAdjustBtnEnable(bool enabled) { m_multiBatchBtn->setBtnEnabled(enabled); }

// Hands over the devices, then the ports, then the cabinets. The lists carry bare pointers, so the
// objects must stay alive as long as the dialog uses them.
void DeviceToolWidget::setColorSenderObject(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                            const QList<CabinetInfo *> &cabinets)
{
    if (!m_brightnessDialog)
        return;
    m_brightnessDialog->setColorAdjustDevList(devices);
    m_brightnessDialog->setColorAdjustPortList(ports);
    m_brightnessDialog->setColorAdjustCabList(cabinets);
}

// Neither argument is looked at here; both reach the dialog as they came.
void DeviceToolWidget::updateBrightnessData(const QString &key, const DevicePropertyData &data)
{
    if (m_brightnessDialog)
        m_brightnessDialog->updateBrightnessData(key, data);
}

void DeviceToolWidget::setCurrentScreenColorConfig(ScreenColorParamConfig *config)
{
    if (m_brightnessDialog)
        m_brightnessDialog->setCurrentScreenColorConfig(config);
}

void DeviceToolWidget::setScreenuuid(const QString &uuid)
{
    if (m_brightnessDialog)
        m_brightnessDialog->setScreenuuid(uuid);
}

void DeviceToolWidget::setWrittenScreens(const QStringList &uuids)
{
    if (m_brightnessDialog)
        m_brightnessDialog->setWrittenScreens(uuids);
}

// Has to name the same source texts as the constructor, since tr() finds a translation by its
// exact text. A button added there without a line here would keep its old language.
void DeviceToolWidget::updateLanguage()
{
    ToolTabKit::setToolText(m_reconnectBtn, tr("重连设备"));
    ToolTabKit::setToolText(m_refreshBtn, tr("刷新设备"));
    ToolTabKit::setToolText(m_hotBackBtn, tr("热备份"));
    ToolTabKit::setToolText(m_apertureBtn, tr("亮暗线"));
    ToolTabKit::setToolText(m_apertureRecoverBtn, apertureRecoverText());
    ToolTabKit::setToolText(m_mappingBtn, tr("映射"));
    ToolTabKit::setToolText(m_factoryBtn, tr("恢复出厂"));
    ToolTabKit::setToolText(m_brightnessBtn, tr("亮度调节"));
    if (m_brightnessDialog)
        m_brightnessDialog->updateLanguage();
    ToolTabKit::setTileCaption(m_testDisplayTile, tr("测试画面"));
    ToolTabKit::setToolText(m_multiBatchBtn, tr("多批次调节"));
}

// The seam restore dialog's own title.
QString DeviceToolWidget::apertureRecoverText()
{
    // tr() would search under this class's own context and miss the dialog's entry. Without a
    // translation the Chinese source text is returned.
    return QCoreApplication::translate("SeamAdjustRestoreDialog", "恢复亮暗线");
}

// The slots are public, so other code can trigger a command just as a click does. They drop the
// checked argument of clicked().
void DeviceToolWidget::slot_reconnectClicked() { emit signal_reconnectClicked(); }
void DeviceToolWidget::slot_refreshClicked() { emit signal_refreshClicked(); }
void DeviceToolWidget::slot_hotBackClicked() { emit signal_hotBackClicked(); }
void DeviceToolWidget::slot_apertureClicked() { emit signal_apertureCorrectClicked(); }
void DeviceToolWidget::slot_mappingClicked() { emit signal_mappingClicked(); }
void DeviceToolWidget::slot_toolFactoryClicked() { emit signal_toolFactoryClicked(); }

void DeviceToolWidget::slot_btnTestDisplay()
{
    // Emits nothing: the choice is made in the combo box, which the owner gets from
    // getTestDisplayComboBox().
    ToolTabKit::openComboPopup(m_testDisplayTile.comboBox);
}

void DeviceToolWidget::slot_brightnessAdjustClicked()
{
    // Shown first: the main window fills it in answer to the signal.
    if (m_brightnessDialog)
        m_brightnessDialog->show();
    // show() does not wait for the dialog to close, so this request goes out while it is open;
    // exec() would delay it until afterwards.
    emit signal_setScreenBrightnessSenderObject();
}
