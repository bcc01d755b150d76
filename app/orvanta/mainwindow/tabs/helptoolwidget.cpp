#include "helptoolwidget.h"

#include "shell/commomtoolwidget.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"
#include "shell/tooltabslog.h"

#include <QHBoxLayout>

namespace {

QString img(const char *tab, const char *name, const char *state)
{
    return QStringLiteral(":/Resource/Image/%1/btn_%2_%3Double.png")
        .arg(QLatin1String(tab), QLatin1String(name), QLatin1String(state));
}

// A customised edition ships no user guide.
bool isCustomEdition()
{
    const CopyRightInfo *info = SystemConfigLoader::getInstance()->getCopyRightInfo();
    return info && info->getISCustom();
}

} // namespace

HelpToolWidget::HelpToolWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(ToolTabKit::styleText());
    m_group = new CommomToolWidget(this);
    using ToolTabKit::makeToolButton;
    m_testToolBtn = makeToolButton(this, tr("测试工具"), img("toolTab", "testTool", "normal"),
                                   img("toolTab", "testTool", "disable"));
    m_serialBtn = makeToolButton(this, tr("串口驱动"), img("toolTab", "serial", "normal"),
                                 img("toolTab", "serial", "disable"));
    m_userGuideBtn = makeToolButton(this, tr("用户手册"), img("helpTab", "Document", "normal"),
                                    img("helpTab", "Document", "disable"));
    m_aboutBtn = makeToolButton(this, tr("关于"), img("helpTab", "About", "normal"),
                                img("helpTab", "About", "disable"));
    for (KVToolButton *b : {m_testToolBtn, m_serialBtn, m_userGuideBtn, m_aboutBtn})
        m_group->addContentWidget(b);
    m_userGuideBtn->setVisible(!isCustomEdition());

    connect(m_testToolBtn, &QToolButton::clicked, this, &HelpToolWidget::signal_toolKivoTestClicked);
    connect(m_serialBtn, &QToolButton::clicked, this, &HelpToolWidget::signal_updateSerialDriverClicked);
    connect(m_userGuideBtn, &QToolButton::clicked, this, &HelpToolWidget::slot_helpUserGuideClicked);
    connect(m_aboutBtn, &QToolButton::clicked, this, &HelpToolWidget::slot_helpAboutClicked);

    QHBoxLayout *layout = ToolTabKit::makePageLayout(this);
    layout->addWidget(m_group);
    layout->addStretch();
}

void HelpToolWidget::updateLanguage()
{
    ToolTabKit::setToolText(m_testToolBtn, tr("测试工具"));
    ToolTabKit::setToolText(m_serialBtn, tr("串口驱动"));
    ToolTabKit::setToolText(m_userGuideBtn, tr("用户手册"));
    ToolTabKit::setToolText(m_aboutBtn, tr("关于"));
}

void HelpToolWidget::slot_helpUserGuideClicked()
{
    emit signal_helpUserGuideClicked();
}

void HelpToolWidget::slot_helpAboutClicked()
{
    emit signal_helpAboutClicked();
}

ToolMenuWidget::ToolMenuWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(ToolTabKit::styleText());
    m_group = new CommomToolWidget(this);
    using ToolTabKit::makeToolButton;
    m_calculatorBtn = makeToolButton(this, tr("计算器"), img("toolTab", "Calculator", "normal"),
                                     img("toolTab", "Calculator", "disable"));
    m_testToolBtn = makeToolButton(this, tr("测试工具"), img("toolTab", "testTool", "normal"),
                                   img("toolTab", "testTool", "disable"));
    m_serialBtn = makeToolButton(this, tr("串口驱动"), img("toolTab", "serial", "normal"),
                                 img("toolTab", "serial", "disable"));
    for (KVToolButton *b : {m_calculatorBtn, m_testToolBtn, m_serialBtn})
        m_group->addContentWidget(b);

    connect(m_calculatorBtn, &QToolButton::clicked, this, &ToolMenuWidget::slot_toolCalcuClicked);
    connect(m_testToolBtn, &QToolButton::clicked, this, &ToolMenuWidget::slot_toolKivoTestClicked);
    connect(m_serialBtn, &QToolButton::clicked, this, &ToolMenuWidget::slot_updateSerialDriverClicked);

    QHBoxLayout *layout = ToolTabKit::makePageLayout(this);
    layout->addWidget(m_group);
    layout->addStretch();
}

void ToolMenuWidget::updateLanguage()
{
    ToolTabKit::setToolText(m_calculatorBtn, tr("计算器"));
    ToolTabKit::setToolText(m_testToolBtn, tr("测试工具"));
    ToolTabKit::setToolText(m_serialBtn, tr("串口驱动"));
}

void ToolMenuWidget::slot_toolCalcuClicked()
{
    emit signal_toolCalcuClicked();
}

void ToolMenuWidget::slot_toolKivoTestClicked()
{
    emit signal_toolKivoTestClicked();
}

void ToolMenuWidget::slot_updateSerialDriverClicked()
{
    emit signal_updateSerialDriverClicked();
}
