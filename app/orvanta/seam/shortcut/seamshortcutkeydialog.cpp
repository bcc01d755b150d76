/*
 * Lets the user edit the shortcuts of five commands in a two-column table and stores them once
 * they pass validation. The row number ties the parts together: command texts, key limits, editors
 * and m_keyTexts are indexed by it, and it is cast to KeyLineEditType. After construction the
 * editors are empty until initSeamShortCutKeyData fills them. During entry an editor proposes a
 * text and slot_judgetKeyIsValid answers after comparing it with the other editors. Apply and OK
 * run the full tests, then copy the texts to the configuration and rebuild the key map model.
 */
#include "seamshortcutkeydialog.h"

#include "controlsutil.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "lineedit.h"
#include "seamkeytext.h"
#include "shortcutkeystablewidget.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "validkeysdata.h"
#include "uifont.h"

#include <titlebar.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace {

constexpr int RowCount = 5;

// Row order of the table: the commands, their texts and their key limits.
const char *const CommandTexts[RowCount] = {
    QT_TRANSLATE_NOOP("SeamShortCutKeyDialog", "模式选择"),
    QT_TRANSLATE_NOOP("SeamShortCutKeyDialog", "边缝选择(↑/↓/←/→)"),
    QT_TRANSLATE_NOOP("SeamShortCutKeyDialog", "边缝调节"),
    QT_TRANSLATE_NOOP("SeamShortCutKeyDialog", "清除选中边缝效果"),
    QT_TRANSLATE_NOOP("SeamShortCutKeyDialog", "清除所有边缝效果"),
};
// Side select takes four alternatives and side regulate two, the same counts that
// judgetCurrentKeyIsValid and SeamKeyText::buildKeyMap demand. Change them together.
const int KeyLimits[RowCount] = {1, 4, 2, 1, 1};
// Tip and restore button share 340 + 85 = 425 pixels; showButtonTexts moves width between them but
// keeps the sum.
const int TipWidth = 340;
const int RestoreWidth = 85;

QLabel *ruleLabel(const QString &style, QWidget *parent)
{
    auto *rule = new QLabel(parent);
    rule->setFixedHeight(2);
    rule->setStyleSheet(style);
    return rule;
}

// Never returns an empty list: splitting an empty text gives one empty part. Callers rely on this
// when they use first() or last() without a check.
QStringList alternatives(const QString &text)
{
    return text.split(QLatin1Char(','));
}

} // namespace

SeamShortCutKeyDialog::SeamShortCutKeyDialog(QWidget *parent) : SeamDialogBase(parent)
{
    setWindowTitle(tr("快捷键设置"));
    setObjectName(QStringLiteral("SeamShortCutKeyDialog"));
    setStyleSheet(QStringLiteral("#SeamShortCutKeyDialog{background:rgb(56,58,63);color:rgb(230,230,230);}"));
    setFixedSize(510, 441);
    // Can be null, so updateLanguage tests it again before use.
    m_closeButton = titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton);
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));

    // Must come before buildUI, which hands copies of these tables to the editors.
    initAllUsedKeysData();
    buildUI();

    m_applyButton = new PushButtonEx(this);
    m_applyButton->setObjectName(QStringLiteral("ActivedPushButton"));
    m_okButtonEx = new PushButtonEx(this);
    m_okButtonEx->setObjectName(QStringLiteral("ActivedPushButton"));
    m_cancelButtonEx = new PushButtonEx(this);
    m_cancelButtonEx->setObjectName(QStringLiteral("NoActivedPushButton"));
    for (PushButtonEx *button : {m_applyButton, m_okButtonEx, m_cancelButtonEx})
        button->setFixedSize(70, 30);
    setButtonRow({m_applyButton, m_okButtonEx, m_cancelButtonEx}, QMargins(20, 10, 20, 15), 20);
    // Needs the three buttons above as well as the restore button and tip label from buildUI, so
    // it can run only once all of them exist.
    showButtonTexts();
    connect(m_applyButton, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_apply);
    connect(m_okButtonEx, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_ok);
    connect(m_cancelButtonEx, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_cancel);
}

SeamShortCutKeyDialog::~SeamShortCutKeyDialog()
{
    // The key tables have no QObject parent to delete them, so the dialog does it; the widgets go
    // with their parents.
    delete m_validKeysData;
}

void SeamShortCutKeyDialog::initAllUsedKeysData()
{
    m_validKeysData = new ValidKeysData;
    m_allKeys = m_validKeysData->getMapKeysValue();
    m_unsupportedKeys = m_validKeysData->getUnusedSingleKeyMapValue();
    m_fKeys = m_validKeysData->getMapFKeysValue();
    m_directionKeys = m_validKeysData->getMapDirectionKeysValue();
    m_deleteKeys = m_validKeysData->getMapDeleteKeysValue();
}

void SeamShortCutKeyDialog::buildUI()
{
    QLabel *topRule = ruleLabel(QStringLiteral("background:rgb(8,7,12);font-family: " UI_FONT_CSS_FAMILIES ";"), this);

    m_table = new ShortcutKeysQTableWidget(this);
    m_table->setRowCount(RowCount);
    m_table->setColumnCount(2);
    m_table->setFixedSize(450, 242);
    m_table->setHorizontalHeaderLabels({tr("命令"), tr("快捷键")});
    m_table->setMouseTracking(true);
    connect(m_table, &ShortcutKeysQTableWidget::signal_tableWidgetPressRow, this,
            &SeamShortCutKeyDialog::slot_tableWidgetPressRow);
    // The order matters: showTableWidgetToolTip elides against the column widths and reads the
    // items that initTableWidget sets up.
    initTableWidget();
    showTableWidgetToolTip();

    m_tipLabel = new QLabel(this);
    m_tipLabel->setFixedWidth(TipWidth);
    m_tipLabel->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *tipBox = new QVBoxLayout;
    tipBox->setContentsMargins(15, 15, 0, 0);
    tipBox->addWidget(m_tipLabel);
    tipBox->addStretch();

    m_restoreButton = new PushButtonEx(this);
    m_restoreButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_restoreButton->setFixedSize(RestoreWidth, 30);
    connect(m_restoreButton, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_restoreDefaultBtnClicked);
    auto *restoreBox = new QHBoxLayout;
    restoreBox->setContentsMargins(0, 30, 0, 0);
    restoreBox->addWidget(m_restoreButton);

    QLabel *bottomRule = ruleLabel(QStringLiteral("background:rgb(8,7,12);"), this);

    auto *lower = new QHBoxLayout;
    lower->addLayout(tipBox);
    lower->addLayout(restoreBox);

    auto *content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(25, 30, 30, 25);
    content->addWidget(m_table);
    content->addLayout(lower);

    auto *outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(topRule);
    outer->addLayout(content);
    outer->addWidget(bottomRule);
    setLayout(outer);
}

// Builds the editors and puts them into the second column. The sizes fit the fixed 450 x 242
// table: 253 + 195 = 448 pixels across, and a 40 pixel header plus five rows of 40 make 240 down,
// so no scrolling is needed.
void SeamShortCutKeyDialog::initTableWidget()
{
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->horizontalScrollBar()->setEnabled(false);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setFocusPolicy(Qt::NoFocus);
    header->setHighlightSections(false);
    header->setEnabled(false);
    header->setMinimumHeight(40);
    m_table->verticalHeader()->setHidden(true);
    header->resizeSection(0, 253);
    m_table->setColumnWidth(0, 253);
    header->resizeSection(1, 195);
    m_table->setColumnWidth(1, 195);

    for (int row = 0; row < RowCount; ++row) {
        // The cast requires the enum values to run from 0 to 4 in row order. slot_judgetKeyIsValid
        // maps the types back to fixed rows, so with another order a verdict would reach the wrong
        // editor.
        auto *editor = new LineEdit(QString(), KeyLineEditType(row), KeyLimits[row], m_table);
        editor->setAllKeysValueMap(m_allKeys);
        editor->setUnsupportedKeysValueMap(m_unsupportedKeys);
        editor->setFKeysValueMap(m_fKeys);
        editor->setDirectionKeysValueMap(m_directionKeys);
        editor->setDeleteKeysValueMap(m_deleteKeys);
        connect(editor, &LineEdit::signal_keyTips, this, &SeamShortCutKeyDialog::slot_keyTips);
        connect(editor, &LineEdit::signal_judgetKeyIsValid, this, &SeamShortCutKeyDialog::slot_judgetKeyIsValid);
        // The signal has no row argument, so the lambda captures the row by value; a reference to
        // the loop variable would dangle after the loop.
        connect(editor, &LineEdit::signal_lineEditMove, this, [this, row] { slot_lineEditMove(row); });
        connect(editor, &LineEdit::signal_lineEditPress, this, [this, row] { slot_lineEditPress(row); });
        m_editors << editor;
    }
    for (int row = 0; row < RowCount; ++row) {
        m_table->setItem(row, 0, new QTableWidgetItem(tr(CommandTexts[row])));
        // The table takes ownership of the editor as cell widget; m_editors keeps plain pointers
        // for access by row.
        m_table->setCellWidget(row, 1, m_editors.at(row));
    }
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    // Stretched sections ignore the widths given above; fixed ones keep them.
    m_table->setColumnWidth(0, 253);
    m_table->setColumnWidth(1, 195);
    for (int row = 0; row < RowCount; ++row) {
        m_table->setRowHeight(row, 40);
        QTableWidgetItem *item = m_table->item(row, 0);
        // Keeps a double click from opening the table's own text editor on the command name.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    setContentCenter();
    m_table->setShowGrid(true);
}

void SeamShortCutKeyDialog::setContentCenter()
{
    for (int row = 0; row < RowCount; ++row) {
        m_table->item(row, 0)->setTextAlignment(Qt::AlignCenter);
        m_editors.at(row)->setAlignment(Qt::AlignCenter);
    }
}

// Expects the items to hold their full texts, because setTableWidgetText replaces them with the
// elided form. A second run would measure the shortened texts and lose the tool tips, which is why
// updateLanguage passes fresh translations instead.
void SeamShortCutKeyDialog::showTableWidgetToolTip()
{
    for (int column = 0; column < 2; ++column) {
        if (QTableWidgetItem *item = m_table->horizontalHeaderItem(column))
            setTableWidgetText(0, item->text(), 0, column);
    }
    for (int row = 0; row < RowCount; ++row) {
        if (QTableWidgetItem *item = m_table->item(row, 0))
            setTableWidgetText(1, item->text(), row, 0);
    }
}

// Kind 0 addresses the header item of the column and ignores row; any other kind addresses the
// cell. The full text goes into the tool tip only when it is wider than the column: in the 253
// pixel column a text of 260 pixels is elided and gets a tool tip, one of 253 is shown whole and
// has its old tool tip cleared.
void SeamShortCutKeyDialog::setTableWidgetText(int kind, const QString &text, int row, int column)
{
    QTableWidgetItem *item = kind == 0 ? m_table->horizontalHeaderItem(column) : m_table->item(row, column);
    if (!item)
        return;
    const QFontMetrics metrics(m_table->font());
    const int width = m_table->columnWidth(column);
    item->setToolTip(width < metrics.horizontalAdvance(text) ? text : QString());
    item->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

// Renews the captions from their source texts. The editors are left alone, since their key names
// are looked up in the key table and stored as they stand.
void SeamShortCutKeyDialog::updateLanguage()
{
    setWindowTitle(tr("快捷键设置"));
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
    showButtonTexts();
    setTableWidgetText(0, tr("命令"), 0, 0);
    setTableWidgetText(0, tr("快捷键"), 0, 1);
    for (int row = 0; row < RowCount; ++row)
        setTableWidgetText(1, tr(CommandTexts[row]), row, 0);
}

void SeamShortCutKeyDialog::showButtonTexts()
{
    // Each button as wide as its text needs, at least its own width; the
    // restore button takes what it grows by from the one-line tip beside it
    // (the dialog's height leaves no room for a second line).
    const QString texts[] = {tr("应用"), tr("确定"), tr("取消")};
    PushButtonEx *buttons[] = {m_applyButton, m_okButtonEx, m_cancelButtonEx};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setFixedWidth(Controls::buttonWidthFor(buttons[i], texts[i], 70));
        buttons[i]->setText(texts[i]);
    }
    const QString restore = tr("恢复默认值");
    const int restoreWidth = Controls::buttonWidthFor(m_restoreButton, restore, RestoreWidth);
    m_restoreButton->setFixedWidth(restoreWidth);
    m_restoreButton->setText(restore);
    // Computed from the constants and not from the current widths, so repeated language changes do
    // not add up. A restore button of 105 pixels leaves the tip 340 - (105 - 85) = 320.
    m_tipLabel->setFixedWidth(TipWidth - (restoreWidth - RestoreWidth));
}

void SeamShortCutKeyDialog::keyPressEvent(QKeyEvent *event)
{
    // Keys matter only inside the editors; Escape and Return do nothing here.
    event->accept();
}

// Loads the stored texts into m_keyTexts, the editors and the key map model, replacing whatever
// the editors held. The configuration object belongs to the loader; the dialog only keeps the
// pointer.
void SeamShortCutKeyDialog::initSeamShortCutKeyData()
{
    m_systemConfig = SystemConfigLoader::getInstance()->getSystemConfig();
    // Without a loaded configuration the texts are its defaults, and nothing
    // is stored (saveToConfigFile needs the object).
    const SystemConfig defaults;
    const SystemConfig *config = m_systemConfig ? m_systemConfig : &defaults;
    m_keyTexts[0] = config->getModeSelect();
    m_keyTexts[1] = config->getSideSelected();
    m_keyTexts[2] = config->getSideRegulate();
    m_keyTexts[3] = config->getEraseSelectedSide();
    m_keyTexts[4] = config->getEraseAllSide();
    for (int row = 0; row < RowCount; ++row)
        m_editors.at(row)->setText(m_keyTexts[row]);
    initUsedKeysMap(m_keyTexts[0], m_keyTexts[1], m_keyTexts[2], m_keyTexts[3], m_keyTexts[4]);
}

void SeamShortCutKeyDialog::initUsedKeysMap(const QString &mode, const QString &side, const QString &regulate,
                                            const QString &eraseSelected, const QString &eraseAll)
{
    // The model is replaced as a whole, so no entry of an earlier shortcut survives.
    m_keyMapModel = SeamKeyText::buildKeyMap(mode, side, regulate, eraseSelected, eraseAll, m_allKeys);
}

// Saves without closing. After a failed test neither the configuration nor the model is touched,
// so both keep the last accepted set. The tip is cleared in either case.
void SeamShortCutKeyDialog::slot_apply()
{
    const bool valid = judgetCurrentKeyIsValid();
    m_tipLabel->clear();
    if (valid) {
        saveToConfigFile();
        saveToKeyModel();
    }
}

// Same steps as slot_apply, but closes the dialog on success; after a failed test it stays open
// for correction.
void SeamShortCutKeyDialog::slot_ok()
{
    const bool valid = judgetCurrentKeyIsValid();
    m_tipLabel->clear();
    if (valid) {
        saveToConfigFile();
        saveToKeyModel();
        accept();
    }
}

void SeamShortCutKeyDialog::slot_cancel()
{
    // Nothing has to be undone: edits live in the editors until apply or OK copies them.
    reject();
}

// Puts the default texts into the editors and removes any error colour. The configuration and the
// model change only with a following apply or OK.
void SeamShortCutKeyDialog::slot_restoreDefaultBtnClicked()
{
    const SystemConfig defaults;
    const QString texts[RowCount] = {defaults.getModeSelect(), defaults.getSideSelected(),
                                     defaults.getSideRegulate(), defaults.getEraseSelectedSide(),
                                     defaults.getEraseAllSide()};
    for (int row = 0; row < RowCount; ++row) {
        m_editors.at(row)->setStyleSheet(editorNormalStyle());
        m_editors.at(row)->setText(texts[row]);
    }
    m_tipLabel->clear();
}

// Checks nothing itself, so callers must have validated the editors. Without a configuration
// object the texts are not stored, yet saveToKeyModel still puts them into effect in the model.
void SeamShortCutKeyDialog::saveToConfigFile()
{
    if (!m_systemConfig)
        return;
    m_systemConfig->setModeSelect(editorText(0));
    m_systemConfig->setSideSelected(editorText(1));
    m_systemConfig->setSideRegulate(editorText(2));
    m_systemConfig->setEraseSelectedSide(editorText(3));
    m_systemConfig->setEraseAllSide(editorText(4));
}

void SeamShortCutKeyDialog::saveToKeyModel()
{
    for (int row = 0; row < RowCount; ++row)
        m_keyTexts[row] = editorText(row);
    initUsedKeysMap(m_keyTexts[0], m_keyTexts[1], m_keyTexts[2], m_keyTexts[3], m_keyTexts[4]);
}

void SeamShortCutKeyDialog::slot_keyTips(const QString &tipStr)
{
    m_tipLabel->setText(tipStr);
}

// Keeps at most one editor writable, the one in the pressed row, and gives it the focus so that
// key presses reach it. A row outside the table, such as -1, makes all of them read-only.
void SeamShortCutKeyDialog::slot_tableWidgetPressRow(int row)
{
    for (int r = 0; r < RowCount; ++r) {
        LineEdit *editor = m_editors.at(r);
        if (r == row) {
            editor->setReadOnly(false);
            editor->setFocus(Qt::OtherFocusReason);
        } else {
            editor->setReadOnly(true);
        }
    }
}

// In the second column the mouse is over the editor and not over the table, so the row is passed
// to the delegate from here. The viewport update makes the new hover row visible.
void SeamShortCutKeyDialog::slot_lineEditMove(int row)
{
    m_table->getKeysTableWidgetDelegate()->setHoverRow(row);
    m_table->viewport()->update();
}

void SeamShortCutKeyDialog::slot_lineEditPress(int row)
{
    m_table->getKeysTableWidgetDelegate()->setWidgetEditRow(row, true);
    m_table->viewport()->update();
}

QString SeamShortCutKeyDialog::editorText(int row) const
{
    return m_editors.at(row)->text();
}

bool SeamShortCutKeyDialog::isKnownName(const QString &name) const
{
    // Filled in by the lookup and not used; only the result counts.
    Qt::Key key;
    return SeamKeyText::keyOfName(m_allKeys, name, &key);
}

QString SeamShortCutKeyDialog::editorNormalStyle()
{
    return QStringLiteral("background:transparent;border-width:0;border-style:outset;color:rgb(210,210,210);"
                          "font-family: " UI_FONT_CSS_FAMILIES ";");
}

QString SeamShortCutKeyDialog::editorErrorStyle()
{
    return QStringLiteral("background:transparent;border-width:0;border-style:outset;color:rgb(237,69,69);"
                          "font-family: " UI_FONT_CSS_FAMILIES ";");
}

// The predicates read the other editors' current texts; the "Repeat" ones
// are true when there is no repetition.

bool SeamShortCutKeyDialog::judgetSelectModeKeyIsExist(const QString &s) const
{
    if (s.isEmpty())
        return false;
    for (const QString &part : s.split(QLatin1Char('+'))) {
        if (!isKnownName(part))
            return false;
    }
    return true;
}

// Compares the whole text with each alternative of the other commands. Against sides "A,B,C,D" a
// mode "C" is refused; against combinations "C+A,C+B" it passes here, because neither equals "C",
// and judgetSelectModeKeyIsRepeat refuses it.
bool SeamShortCutKeyDialog::judgetSelectModeKeyIsValid(const QString &s) const
{
    if (s.isEmpty())
        return true;
    return !alternatives(editorText(1)).contains(s) && !alternatives(editorText(2)).contains(s)
           && s != editorText(3) && s != editorText(4);
}

// Looks at the leading key of the first combination: with "C+A,C+B" the mode "C" gives false and
// "A" gives true.
bool SeamShortCutKeyDialog::judgetSelectModeKeyIsRepeat(const QString &s) const
{
    if (s.isEmpty())
        return true;
    return s != alternatives(editorText(2)).first().split(QLatin1Char('+')).first();
}

bool SeamShortCutKeyDialog::judgetSideSelectedKeyIsValid(const QString &s) const
{
    if (s.isEmpty())
        return true;
    QStringList parts = alternatives(s);
    // A text still being entered can end in a comma. Its empty last part would match any other
    // editor that is empty and count as a repetition.
    if (parts.last().isEmpty())
        parts.removeLast();
    // The side-regulate text takes part as one string, so a single key that merely occurs in a
    // combination is no repetition here: "A" passes against "C+A,C+B".
    const QStringList others = {editorText(0), editorText(2), editorText(3), editorText(4)};
    for (const QString &part : parts) {
        if (others.contains(part))
            return false;
    }
    return true;
}

// Does not count the alternatives; judgetCurrentKeyIsValid tests for four separately. A trailing
// comma fails, as its empty part is no known name.
bool SeamShortCutKeyDialog::judgetSideSelectedKeyIsExist(const QString &s) const
{
    if (s.isEmpty())
        return false;
    for (const QString &part : alternatives(s)) {
        if (!isKnownName(part))
            return false;
    }
    return true;
}

bool SeamShortCutKeyDialog::judgetSideRegulateKeyIsExist(const QString &s) const
{
    // Exactly two combinations of exactly two keys each: the shape the key
    // map model is built from, so that nothing accepted here fails to parse.
    if (s.isEmpty())
        return false;
    const QStringList parts = alternatives(s);
    if (parts.size() != 2)
        return false;
    for (const QString &alternative : parts) {
        const QStringList keys = alternative.split(QLatin1Char('+'));
        if (keys.size() != 2)
            return false;
        for (const QString &key : keys) {
            if (!isKnownName(key))
                return false;
        }
    }
    return true;
}

// Each combination must differ from the other commands' texts and must not contain an erase key:
// with "E" as an erase key, "C+E" is refused. The erase predicates make the same check from their
// side through isRegulateKey, so change both together.
bool SeamShortCutKeyDialog::judgetSideRegulateKeyIsValid(const QString &s) const
{
    if (s.isEmpty())
        return true;
    const QStringList sides = alternatives(editorText(1));
    for (const QString &part : alternatives(s)) {
        if (part == editorText(0) || sides.contains(part) || part == editorText(3) || part == editorText(4))
            return false;
        // An erase key held for a combination erases instead, and the
        // combination never completes.
        if (isRegulateKeyOf(part, editorText(3)) || isRegulateKeyOf(part, editorText(4)))
            return false;
    }
    return true;
}

// The counterpart of judgetSelectModeKeyIsRepeat for a changed combination. The two must agree, or
// a pair of shortcuts would be accepted or refused depending on which was entered first.
bool SeamShortCutKeyDialog::judgetSideRegulateKeyIsRepeat(const QString &s) const
{
    const QString mode = editorText(0);
    if (s.isEmpty() || mode.isEmpty())
        return true;
    return alternatives(s).first().split(QLatin1Char('+')).first() != mode;
}

// Whether key is one of the keys of the combination alternative.
bool SeamShortCutKeyDialog::isRegulateKeyOf(const QString &alternative, const QString &key)
{
    // The test for an empty key matters for an unfinished combination: "C+" splits into "C" and an
    // empty part, which an unset erase key would otherwise match.
    return !key.isEmpty() && alternative.split(QLatin1Char('+')).contains(key);
}

// Whether key is a key of one of the side-regulate combinations.
bool SeamShortCutKeyDialog::isRegulateKey(const QString &key) const
{
    for (const QString &alternative : alternatives(editorText(2)))
        if (isRegulateKeyOf(alternative, key))
            return true;
    return false;
}

bool SeamShortCutKeyDialog::judgetEraseSelectedKeyIsExist(const QString &s) const
{
    // An erase command takes one key, so the text is looked up whole, without splitting.
    return !s.isEmpty() && isKnownName(s);
}

// Stricter towards side regulate than the mode test: with "C+A,C+B" each of C, A and B is refused,
// not just the leading key.
bool SeamShortCutKeyDialog::judgetEraseSelectedKeyIsValid(const QString &s) const
{
    if (s.isEmpty())
        return true;
    return s != editorText(0) && !alternatives(editorText(1)).contains(s)
           && !alternatives(editorText(2)).contains(s) && !isRegulateKey(s) && s != editorText(4);
}

bool SeamShortCutKeyDialog::judgetEraseAllKeyIsExist(const QString &s) const
{
    return !s.isEmpty() && isKnownName(s);
}

// Mirrors judgetEraseSelectedKeyIsValid, except that the last comparison is with row 3, the other
// erase command.
bool SeamShortCutKeyDialog::judgetEraseAllKeyIsValid(const QString &s) const
{
    if (s.isEmpty())
        return true;
    return s != editorText(0) && !alternatives(editorText(1)).contains(s)
           && !alternatives(editorText(2)).contains(s) && !isRegulateKey(s) && s != editorText(3);
}

// Runs through the rows in order and stops at the first failed test, so the user sees one message
// at a time. Rows that passed before it return to the normal colour; rows after it keep the style
// they had.
bool SeamShortCutKeyDialog::judgetCurrentKeyIsValid()
{
    const QString texts[RowCount] = {editorText(0), editorText(1), editorText(2), editorText(3), editorText(4)};
    // One test of a command: whether it passed, and the message otherwise.
    struct Test {
        bool passed;
        const char *message;
    };
    const QStringList sides = alternatives(texts[1]);
    // The order within a row picks the message. The test for an empty text has to lead, because
    // the uniqueness predicates accept an empty text and the existence predicates would report it
    // as invalid. All results are computed here, before any message box opens.
    const QList<Test> tests[RowCount] = {
        {{!texts[0].isEmpty(), QT_TR_NOOP("模式选择快捷键不可为空！")},
         {judgetSelectModeKeyIsExist(texts[0]), QT_TR_NOOP("模式选择快捷键设置无效！")},
         {judgetSelectModeKeyIsValid(texts[0]) && judgetSelectModeKeyIsRepeat(texts[0]),
          QT_TR_NOOP("模式选择快捷键设置重复！")}},
        {{!texts[1].isEmpty(), QT_TR_NOOP("边缝选择快捷键不可为空！")},
         {judgetSideSelectedKeyIsValid(texts[1]), QT_TR_NOOP("边缝选择快捷键设置重复！")},
         // Exactly four, the shape the key map model is built from.
         {sides.size() == 4, QT_TR_NOOP("边缝选择快捷键设置无效！")},
         {!sides.last().isEmpty(), QT_TR_NOOP("边缝选择快捷键设置无效！")},
         {judgetSideSelectedKeyIsExist(texts[1]), QT_TR_NOOP("边缝选择快捷键设置无效！")}},
        {{!texts[2].isEmpty(), QT_TR_NOOP("边缝调节快捷键不可为空！")},
         {judgetSideRegulateKeyIsExist(texts[2]), QT_TR_NOOP("边缝调节快捷键设置无效！")},
         {judgetSideRegulateKeyIsValid(texts[2]) && judgetSideRegulateKeyIsRepeat(texts[2]),
          QT_TR_NOOP("边缝调节快捷键设置重复！")}},
        {{!texts[3].isEmpty(), QT_TR_NOOP("清除选中边缝效果快捷键不可为空！")},
         {judgetEraseSelectedKeyIsExist(texts[3]), QT_TR_NOOP("清除选中边缝效果快捷键设置无效！")},
         {judgetEraseSelectedKeyIsValid(texts[3]), QT_TR_NOOP("清除选中边缝效果快捷键设置重复！")}},
        {{!texts[4].isEmpty(), QT_TR_NOOP("清除所有边缝效果快捷键不可为空！")},
         {judgetEraseAllKeyIsExist(texts[4]), QT_TR_NOOP("清除所有边缝效果快捷键设置无效！")},
         {judgetEraseAllKeyIsValid(texts[4]), QT_TR_NOOP("清除所有边缝效果快捷键设置重复！")}},
    };
    for (int row = 0; row < RowCount; ++row) {
        for (const Test &test : tests[row]) {
            if (test.passed)
                continue;
            // QT_TR_NOOP above only marks the messages for translation; the lookup happens here,
            // in the language current at that moment.
            CustomMegBox::waringMessageBox(this, tr("提示"), tr(test.message), tr("确定"));
            // An empty editor has no text to colour, so its style stays as it is.
            if (!texts[row].isEmpty())
                m_editors.at(row)->setStyleSheet(editorErrorStyle());
            return false;
        }
        m_editors.at(row)->setStyleSheet(editorNormalStyle());
    }
    return true;
}

// Tests only for conflicts with the other commands, not for existence or shape, because an
// unfinished text such as "A,B" for side select must be accepted during entry. Apply and OK make
// the remaining tests. The verdict goes back with the unchanged text to the editor of the type's
// row.
void SeamShortCutKeyDialog::slot_judgetKeyIsValid(KeyLineEditType type, const QString &keyStr)
{
    switch (type) {
    // One answer from both tests: answering twice would let the second
    // accept a text the first refused.
    case KeySelectMode:
        m_editors.at(0)->setSelectedModeKeyIsValid(
            judgetSelectModeKeyIsValid(keyStr) && judgetSelectModeKeyIsRepeat(keyStr), keyStr);
        break;
    case KeySideSelected:
        m_editors.at(1)->setSideSelectedKeyIsValid(judgetSideSelectedKeyIsValid(keyStr), keyStr);
        break;
    case KeySideRegulate:
        m_editors.at(2)->setSideRegulateKeyIsValid(
            judgetSideRegulateKeyIsValid(keyStr) && judgetSideRegulateKeyIsRepeat(keyStr), keyStr);
        break;
    case KeyEraseSelectedData:
        m_editors.at(3)->setEraseSelectedDataKeyIsValid(judgetEraseSelectedKeyIsValid(keyStr), keyStr);
        break;
    case KeyEraseAllData:
        m_editors.at(4)->setEraseAllDataKeyIsValid(judgetEraseAllKeyIsValid(keyStr), keyStr);
        break;
    }
}
