#include "projecttoolwidget.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "toolbuttons.h"
#include "shell/tooltabslog.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
const QString kImg = QStringLiteral(":/Resource/Image/projectTab/btn_%1_%2Double.png");

QString img(const char *name, const char *state)
{
    return kImg.arg(QLatin1String(name), QLatin1String(state));
}
} // namespace

ProjectToolWidget::ProjectToolWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(ToolTabKit::styleText());
    setContentsMargins(0, 0, 0, 0);
    m_fileGroup = new CommomToolWidget(this);
    m_languageGroup = new CommomToolWidget(this);
    m_fileGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_languageGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    using ToolTabKit::makeToolButton;
    m_newBtn = makeToolButton(this, tr("新建"), img("Create", "normal"), img("Create", "disable"));
    m_openBtn = makeToolButton(this, tr("打开"), img("Open", "normal"), img("Open", "disable"));
    m_saveBtn = makeToolButton(this, tr("保存"), img("Save", "normal"), img("Save", "disable"));
    m_saveAsBtn = makeToolButton(this, tr("另存为"), img("SaveAs", "normal"), img("SaveAs", "disable"));
    m_exportBtn = makeToolButton(this, tr("导出"), img("Export", "normal"), img("Export", "disable"));
    for (KVToolButton *b : {m_newBtn, m_openBtn, m_saveBtn, m_saveAsBtn, m_exportBtn})
        m_fileGroup->addContentWidget(b);

    m_languageTile = ToolTabKit::makeComboTile(this, "isLanguageComboBoxMac", tr("语言"));
    m_languageGroup->addContentWidget(m_languageTile.button);

    connect(m_newBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileNewAction);
    connect(m_openBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileOpenAction);
    connect(m_saveBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileSaveAction);
    connect(m_saveAsBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileSaveasAction);
    connect(m_exportBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileExportAction);
    connect(m_languageTile.button, &QPushButton::clicked, this, &ProjectToolWidget::slot_btnLanguageSelected);

    QHBoxLayout *layout = ToolTabKit::makePageLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_fileGroup);
    layout->addWidget(m_languageGroup);
    layout->addStretch();
}

void ProjectToolWidget::updateLanguage()
{
    ToolTabKit::setToolText(m_newBtn, tr("新建"));
    ToolTabKit::setToolText(m_openBtn, tr("打开"));
    ToolTabKit::setToolText(m_saveBtn, tr("保存"));
    ToolTabKit::setToolText(m_saveAsBtn, tr("另存为"));
    ToolTabKit::setToolText(m_exportBtn, tr("导出"));
    ToolTabKit::setTileCaption(m_languageTile, tr("语言"));
}

void ProjectToolWidget::slot_fileNewAction()
{
    emit signal_fileNew();
}

void ProjectToolWidget::slot_fileOpenAction()
{
    emit signal_fileOpen();
}

void ProjectToolWidget::slot_fileSaveAction()
{
    emit signal_fileSave();
}

void ProjectToolWidget::slot_fileSaveasAction()
{
    emit signal_fileSaveas();
}

void ProjectToolWidget::slot_fileExportAction()
{
    emit signal_fileExport();
}

void ProjectToolWidget::slot_btnLanguageSelected()
{
    ToolTabKit::openComboPopup(m_languageTile.comboBox);
}
