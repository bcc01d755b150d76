/*
 * Builds the monitoring page: one group with a row of buttons, of which one is checked at a time.
 * The constructor makes each button, puts it in both the row and the exclusive button group, and
 * passes its click on as a signal of the page. updateLanguage later sets the same texts again in
 * the current language.
 */
#include "monitorwidget.h"

#include "commomtoolwidget.h"
#include "toolbuttons.h"
#include "tooltabslog.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace {

// Name "VersionInfo" with state "disable" gives btn_VersionInfo_disableDouble.png, the naming the
// image drawing tool uses for this tab.
QString img(const char *name, const char *state)
{
    return QStringLiteral(":/Resource/Image/monitorTab/btn_%1_%2Double.png").arg(QLatin1String(name), QLatin1String(state));
}

// A disabled button starts with its disabled image.
KVToolButton *makeButton(QWidget *page, const QString &text, const char *name, bool enabled)
{
    KVToolButton *button = ToolTabKit::makeToolButton(page, text, img(name, "normal"), img(name, "disable"));
    button->setBtnEnabled(enabled);
    // The exclusive group needs this: a button that is not checkable cannot stand as the chosen
    // one.
    button->setCheckable(true);
    return button;
}

} // namespace

MonitorWidget::MonitorWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(ToolTabKit::styleText());
    setContentsMargins(0, 0, 0, 0);
    m_group = new CommomToolWidget(this);
    m_group->setHorizontalLineIsVisible(false);
    m_group->setTypeNameLabelIsVisible(false);
    m_group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_realTimeBtn = makeButton(this, tr("实时监控"), "RealTimeMonitor", true);
    m_errorRateBtn = makeButton(this, tr("误码率检测"), "ErrorRateTest", false);
    m_versionBtn = makeButton(this, tr("版本信息"), "VersionInfo", false);
    m_configureBtn = makeButton(this, tr("监控配置"), "MonitorConfigure", false);
    m_intelligentBtn = makeButton(this, tr("智能控制"), "IntelligentControl", false);
    m_emailBtn = makeButton(this, tr("邮件告警"), "EmailWarning", false);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    for (KVToolButton *b : {m_realTimeBtn, m_errorRateBtn, m_versionBtn, m_configureBtn, m_intelligentBtn, m_emailBtn}) {
        m_group->addContentWidget(b);
        m_buttonGroup->addButton(b);
    }
    // Both hidden buttons stay in the row and in the button group, so showing one later needs no
    // new layout.
    m_intelligentBtn->hide();
    m_emailBtn->hide();
    // setChecked does not emit clicked, so the page starts on this button without sending its
    // signal.
    m_realTimeBtn->setChecked(true);

    connect(m_realTimeBtn, &QToolButton::clicked, this, &MonitorWidget::signal_realTimeMonitorClicked);
    connect(m_errorRateBtn, &QToolButton::clicked, this, &MonitorWidget::signal_errorRateTestClicked);
    connect(m_versionBtn, &QToolButton::clicked, this, &MonitorWidget::signal_versionInfoClicked);
    connect(m_configureBtn, &QToolButton::clicked, this, &MonitorWidget::signal_monitorConfigureClicked);
    connect(m_intelligentBtn, &QToolButton::clicked, this, &MonitorWidget::signal_intelligentControlClicked);
    connect(m_emailBtn, &QToolButton::clicked, this, &MonitorWidget::signal_emailWarningClicked);

    QHBoxLayout *layout = ToolTabKit::makePageLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_group);
    // The stretch takes the spare width and keeps the group at the left.
    layout->addStretch();
}

void MonitorWidget::updateLanguage()
{
    // The source strings must match those in the constructor, because tr finds a translation by
    // them. The hidden buttons are set too, so their texts are current whenever they are shown.
    ToolTabKit::setToolText(m_realTimeBtn, tr("实时监控"));
    ToolTabKit::setToolText(m_errorRateBtn, tr("误码率检测"));
    ToolTabKit::setToolText(m_versionBtn, tr("版本信息"));
    ToolTabKit::setToolText(m_configureBtn, tr("监控配置"));
    ToolTabKit::setToolText(m_intelligentBtn, tr("智能控制"));
    ToolTabKit::setToolText(m_emailBtn, tr("邮件告警"));
}
