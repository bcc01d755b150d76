/*
 * Lets the user choose a backup input for each input of a controller and switch the backup on or
 * off. initData takes the model's input map and the sourceParas record, builds a row per input,
 * then loads the stored switch and pairs into the controls. Rows work with display names while the
 * record holds numeric codes, so updateUI turns codes into names and codeOf turns them back. Edits
 * stay in the widgets until slot_confirmBtnClicked writes them to the record.
 */
#include "browsesourcewidget.h"

#include "propertyhelpers.h"

#include "devicesendcardparas.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "uifont.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace Tovel {

namespace {
// Values kept in m_iSourceBackupEnable. They are not a bool: updateUI compares with both and
// leaves the check box as it is for any other number.
constexpr int BackupOn = 91;
constexpr int BackupOff = 255;
constexpr int RowHeight = 40;
constexpr int RowSpacing = 15;

ToolDialogFrame::Look sourceLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(580, 500);
    // The three bands take 38 + 384 + 76 = 498 of the 500 px height, so a taller band has to be
    // paid for by another one or by the dialog size.
    look.titleBand = 38;
    look.contentBand = 384;
    look.buttonBand = 76;
    look.closeSize = QSize(14, 14);
    return look;
}
} // namespace

InputSourceOnceWidget::InputSourceOnceWidget(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_pSource = new LineEditEx(this);
    m_pSource->setFixedSize(245, RowHeight);
    // Keeps typing out of the field. Its text is the key by which the row is matched to an input
    // on load and on confirm, so it must stay exactly as setInputSourceText left it.
    m_pSource->setFocusPolicy(Qt::NoFocus);
    m_pBackup = new QComboBox(this);
    m_pBackup->setFixedSize(245, RowHeight);
    // QWidget::setStyle does not take ownership, so the box is made the parent and the style dies
    // with it. create() returns null for an unknown style name; the box then keeps the application
    // style.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_pBackup);
        m_pBackup->setStyle(style);
    }
    m_pBackup->setObjectName(QStringLiteral("ComBoxInMac"));
    // setView replaces the popup's view, so it has to come before the scroll bar of view() is
    // named and styled below.
    m_pBackup->setView(new QListView(m_pBackup));
    m_pBackup->setStyleSheet(ToolDialogFrame::sharedStyle());
    m_pBackup->view()->verticalScrollBar()->setObjectName(QStringLiteral("ComBoboxScrollBar"));
    m_pBackup->view()->verticalScrollBar()->setStyleSheet(ToolDialogFrame::sharedStyle());
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pSource);
    layout->addWidget(m_pBackup);
    layout->addStretch();
}

void InputSourceOnceWidget::setContentList(const QStringList &names)
{
    // Cut the box off from this row while it is refilled: clear() and addItems() change the
    // current text and would otherwise be reported as a choice of the user.
    m_pBackup->disconnect(this);
    m_pBackup->clear();
    m_pBackup->addItems(names);
    connect(m_pBackup, &QComboBox::currentTextChanged, this, &InputSourceOnceWidget::slot_currentTextChanged);
}

void InputSourceOnceWidget::setInputSourceText(const QString &text)
{
    m_pSource->setText(text);
}

QString InputSourceOnceWidget::inputSourceText() const
{
    return m_pSource->text();
}

void InputSourceOnceWidget::setBackSourceCombbCurrentText(const QString &text)
{
    if (text.isEmpty())
        return;
    // findText gives -1 for a name that is not in the list, and the current choice then stays.
    const int index = m_pBackup->findText(text);
    if (index >= 0)
        m_pBackup->setCurrentIndex(index);
}

QString InputSourceOnceWidget::getBackSourceCombbCurrentText() const
{
    return m_pBackup->currentText();
}

// Passes the box's change on as the row's own signal, so the dialog can listen to rows without
// knowing the combo box inside.
void InputSourceOnceWidget::slot_currentTextChanged(const QString &text)
{
    emit siganls_currentTextChanged(text);
}

BrowseSourceWidget::BrowseSourceWidget(QWidget *parent) : ToolDialogFrame(sourceLook(), parent)
{
    QFrame *band = contentBand();
    band->setFixedWidth(580);
    m_pEnable = new CheckBoxEx(band);
    m_pEnable->setStyleSheet(sharedStyle());
    m_pSourceHeader = new QLabel(band);
    m_pBackupHeader = new QLabel(band);
    auto *header = new QHBoxLayout;
    header->setSpacing(200);
    header->addWidget(m_pSourceHeader);
    header->addWidget(m_pBackupHeader);
    header->addStretch();
    m_pArea = new QScrollArea(band);
    m_pArea->setFixedSize(580 - 50, 330);
    m_pArea->setStyleSheet(QStringLiteral("QScrollArea{background:rgb(56,58,63);border:none;}"));
    m_pArea->verticalScrollBar()->setStyleSheet(sharedStyle());
    m_pArea->horizontalScrollBar()->setStyleSheet(sharedStyle());
    m_pRowFrame = new QFrame;
    m_pRowFrame->setStyleSheet(QStringLiteral("background:rgb(56,58,63);"));
    m_pRowLayout = new QVBoxLayout(m_pRowFrame);
    m_pRowLayout->setSpacing(RowSpacing);
    m_pRowLayout->setContentsMargins(0, 0, 0, 0);
    // The scroll area takes ownership of the parentless frame here. The frame's layout is set
    // before this call, as QScrollArea requires for its content to show.
    m_pArea->setWidget(m_pRowFrame);
    auto *layout = new QVBoxLayout(band);
    layout->setSpacing(15);
    layout->setContentsMargins(30, 30, 0, 0);
    layout->addWidget(m_pEnable);
    layout->addLayout(header);
    layout->addWidget(m_pArea);
    layout->addStretch();
    connect(confirmButton(), &PushButtonEx::clicked, this, &BrowseSourceWidget::slot_confirmBtnClicked);
    updateLanguage();
}

// The record and capability are held as QPointers, so the other methods test them again before
// use. The rows must exist before updateUI can select backups in them. A null argument leaves the
// earlier state untouched.
void BrowseSourceWidget::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    if (!capability || !paras)
        return;
    m_pCapability = capability;
    m_pSource = paras->m_pSourceParas;
    m_pEnable->setEnabled(capability->m_inputProperty->IsSupportHotBack);
    initSourceBackContent();
    updateUI();
}

// Rebuilds the rows from the model's input map. It may run repeatedly, since the old rows and
// layout items are removed first.
void BrowseSourceWidget::initSourceBackContent()
{
    if (!m_pCapability)
        return;
    m_sources = m_pCapability->m_videoSourceMap;
    QStringList names;
    for (const ST_DeviceUnit &unit : qAsConst(m_sources))
        names.append(unit.name);
    // The blank last entry stands for no backup; slot_confirmBtnClicked skips rows that show it.
    names.append(QString());
    // Deleting a row widget also drops its item from the layout. What takeAt() still returns
    // afterwards, such as the closing stretch, belongs to the caller and is deleted by hand.
    qDeleteAll(m_rows);
    m_rows.clear();
    while (QLayoutItem *item = m_pRowLayout->takeAt(0))
        delete item;
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        auto *row = new InputSourceOnceWidget(m_pRowFrame);
        row->setFixedHeight(RowHeight);
        row->setContentList(names);
        row->setInputSourceText(it.value().name);
        m_rows.append(row);
        m_pRowLayout->addWidget(row);
        // Connected after the list is filled, so building the rows cannot set off the duplicate
        // check.
        connect(row, &InputSourceOnceWidget::siganls_currentTextChanged, this,
                &BrowseSourceWidget::slot_currentTextChanged);
    }
    m_pRowLayout->addStretch();
    // Sized by hand for one row more than there are. Four inputs give (4 + 1) * (40 + 15) = 275
    // px, which fits the 330 px area; six give 385 px and scroll.
    m_pRowFrame->setFixedSize(contentBand()->width(), (m_rows.size() + 1) * (RowHeight + RowSpacing));
}

void BrowseSourceWidget::updateUI()
{
    if (!m_pSource || !m_pCapability)
        return;
    const int enable = m_pSource->getSourceParasEnable();
    if (enable == BackupOff)
        m_pEnable->setChecked(false);
    else if (enable == BackupOn)
        m_pEnable->setChecked(true);
    // Each stored pair is translated from codes to names and applied to the row whose input has
    // that name. A code the map lacks yields a default ST_DeviceUnit.
    for (const SourceBackup &pair : m_pSource->getSourceParas()) {
        const QString source = m_sources.value(enumVideoSource(pair.m_eMainSource)).name;
        const QString backup = m_sources.value(enumVideoSource(pair.m_eBackupSource)).name;
        for (InputSourceOnceWidget *row : qAsConst(m_rows)) {
            if (row->inputSourceText() == source)
                row->setBackSourceCombbCurrentText(backup);
        }
    }
}

// Counts the rows showing the newly chosen text, the changed row included. The second match raises
// the warning and ends the search, so one change gives at most one message.
void BrowseSourceWidget::slot_currentTextChanged(const QString &text)
{
    // "No backup" may stand on any number of rows.
    if (text.isEmpty())
        return;
    int count = 0;
    for (InputSourceOnceWidget *row : qAsConst(m_rows)) {
        if (row->getBackSourceCombbCurrentText() == text && ++count == 2) {
            CustomMegBox::waringMessageBox(this, tr("提示"), tr("该源已备份！"), tr("确定"));
            return;
        }
    }
}

// Reverse lookup from display name to input code. The map is walked in ascending key order and the
// first match wins, so names have to be unique within a model. An unknown name gives 255.
int BrowseSourceWidget::codeOf(const QString &name) const
{
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        if (it.value().name == name)
            return it.key();
    }
    return 255;
}

// Writes the switch and the pairs, then closes the dialog. On a model without hot backup it
// returns before either, leaving the record alone.
void BrowseSourceWidget::slot_confirmBtnClicked()
{
    if (!m_pCapability || !m_pSource)
        return;
    const bool hotBack = m_pCapability->m_inputProperty->IsSupportHotBack;
    if (!hotBack)
        return;
    m_pSource->m_iSourceBackupEnable = m_pEnable->isChecked() ? BackupOn : BackupOff;
    QList<SourceBackup> pairs;
    // Builds the list anew, so a cleared row loses its former pair. Three rows with the middle one
    // blank give two pairs.
    for (InputSourceOnceWidget *row : qAsConst(m_rows)) {
        const QString backup = row->getBackSourceCombbCurrentText();
        if (backup.isEmpty())
            continue;
        SourceBackup pair;
        pair.m_eMainSource = codeOf(row->inputSourceText());
        pair.m_eBackupSource = codeOf(backup);
        pairs.append(pair);
    }
    m_pSource->setSourceParas(pairs);
    accept();
}

void BrowseSourceWidget::updateLanguage()
{
    setFrameTexts(tr("输入源备份"), tr("确定"), tr("取消"));
    PropertyUi::setWholeText(m_pEnable, tr("热备使能"));
    m_pSourceHeader->setText(tr("输入源"));
    m_pBackupHeader->setText(tr("备份源"));
}

} // namespace Tovel
