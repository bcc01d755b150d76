/*
 * Builds two text pages, the keyboard help and the about page. The help page creates its labels
 * once, groups them into six column boxes, places those by the height of a text line and then
 * fills in the texts; the placing is repeated whenever the page is shown. Keys and notes are tied
 * together by their row index alone, from the object names to the translated texts. Both pages can
 * have their texts set again through updateLanguage().
 */
#include "helppages.h"

#include "commonhelper.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// The order is the row order of the help page, and the key and note texts in updateLanguage()
// follow it. The note labels take the same names with "Note" added.
const char *const KeyNames[10] = {"labelHome",  "labelEnd",  "labelPageUp", "labelPageDown", "labelShift",
                                  "labelShiftF", "labelCtrl", "labelArrow",  "labelInsert",   "labelShiftH"};

// Stacks labels[first] up to labels[first + count - 1] in a new box. The layout makes the box the
// parent of these labels, so moving the box moves its rows and deleting it deletes them.
QWidget *column(QWidget *parent, const char *name, const QRect &geometry, bool zeroMargins,
                QLabel **labels, int first, int count)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    auto *layout = new QVBoxLayout(box);
    // The desktop style's default margins would leave two rows of text no
    // room in the short boxes: they keep no vertical margin here.
    if (zeroMargins)
        layout->setContentsMargins(0, 0, 0, 0);
    else
        layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    for (int i = first; i < first + count; ++i)
        layout->addWidget(labels[i]);
    return box;
}

QLabel *rule(QWidget *parent, const char *name, int y)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(24, y, 541, 2);
    label->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    return label;
}
} // namespace

OrvHelperCtrlWidget::OrvHelperCtrlWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OrvHelperCtrlWidget"));
    setWindowTitle(QStringLiteral("Form"));
    for (int i = 0; i < 10; ++i) {
        m_keys[i] = new QLabel(this);
        m_keys[i]->setObjectName(QLatin1String(KeyNames[i]));
        m_keys[i]->setMaximumWidth(585);
        m_keys[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_notes[i] = new QLabel(this);
        m_notes[i]->setObjectName(QLatin1String(KeyNames[i]) + QStringLiteral("Note"));
    }
    // Rows 0 to 1, 2 to 3 and 4 to 9 form three groups, split alike for keys and notes so that
    // each note stands beside its key. The geometry is left empty because placeRows() sets it.
    m_columns[0] = column(this, "verticalLayoutWidget", {}, false, m_keys, 0, 2);
    m_columns[1] = column(this, "verticalLayoutWidget_2", {}, false, m_keys, 2, 2);
    m_columns[2] = column(this, "verticalLayoutWidget_3", {}, true, m_keys, 4, 6);
    m_columns[3] = column(this, "verticalLayoutWidget_4", {}, false, m_notes, 0, 2);
    m_columns[4] = column(this, "verticalLayoutWidget_5", {}, false, m_notes, 2, 2);
    m_columns[5] = column(this, "verticalLayoutWidget_6", {}, true, m_notes, 4, 6);
    m_rules[0] = rule(this, "label", 58);
    m_rules[0]->setFixedHeight(2);
    m_rules[1] = rule(this, "label_2", 112);
    m_macNote = new QLabel(this);
    m_macNote->setObjectName(QStringLiteral("labelMacNote"));
    // Has to come after the boxes, rules and the note have been created, since it uses them
    // without a check.
    placeRows();
#ifndef Q_OS_MACOS
    // The note is about the macOS menu bar.
    m_macNote->hide();
#endif
    updateLanguage();
}

void OrvHelperCtrlWidget::showEvent(QShowEvent *event)
{
    // The font can have changed since the constructor measured it, for instance through a style
    // sheet set later, so the rows are placed again before the page appears.
    placeRows();
    QWidget::showEvent(event);
}

void OrvHelperCtrlWidget::placeRows()
{
    // Each row as high as its text line, in the font the style sheet gives:
    // fixed boxes cut the letters of a taller font.
    m_keys[0]->ensurePolished();
    // At the minimum of 21 a pair takes 46 px, the groups start at 10, 69 and 128, and the page
    // keeps its height of 290. At 24 they start at 10, 75 and 140 and the page grows to 318.
    const int line = qMax(21, m_keys[0]->fontMetrics().height());
    // The extra 4 px are the top and bottom margins of 2 px that column() gives the two-row boxes.
    const int pair = 2 * line + 4;
    const int second = 10 + pair + 13;
    const int third = second + pair + 13;
    const int tops[3] = {10, second, third};
    for (int i = 0; i < 6; ++i) {
        const bool keys = i < 3;
        // Index 2 of each half is the six-row group, which has no vertical margins.
        const int height = i % 3 == 2 ? 6 * line : pair;
        m_columns[i]->setGeometry(keys ? 21 : 211, tops[i % 3], keys ? 181 : 351, height);
    }
    m_rules[0]->move(24, second - 7);
    // Each rule lies in the 13 px gap above its group, so it moves along when the rows grow.
    m_rules[1]->move(24, third - 7);
    m_macNote->setGeometry(102, third + 6 * line + 5, 349, line);
    // Seven lines below the third group's top are its six rows and the note; the last 10 px are
    // the gap above the note and the margin under it.
    setFixedSize(585, qMax(290, third + 7 * line + 10));
}

void OrvHelperCtrlWidget::updateLanguage()
{
    // The keys as a PC keyboard names them; Enter is the keypad key and
    // Backspace the one that steps downwards.
    const QString keys[10] = {tr("[Home]"),         tr("[End]"),          tr("[PageUp]"),
                              tr("[PageDown]"),     tr("[Shift+↑↓←→]"),   tr("[Shift+F/双击]"),
                              tr("[Ctrl+↑↓←→]"),    tr("[↑↓←→]"),         tr("[Enter/Backspace]"),
                              tr("[Shift+H]")};
    const QString notes[10] = {tr("显示/隐藏窗口右下角处提示"), tr("显示/隐藏窗口中心处提示"),
                               tr("功能向上切换"),              tr("功能向下切换"),
                               tr("窗口大小"),                  tr("全屏/取消全屏"),
                               tr("窗口位置"),                  tr("灰度调节"),
                               tr("自动增加/减少灰度"),         tr("显示/隐藏窗口")};
    for (int i = 0; i < 10; ++i) {
        m_keys[i]->setMinimumWidth(180);
        CommonHelper::setQLabelText(m_keys[i], keys[i]);
    }
    for (int i = 0; i < 10; ++i) {
        m_notes[i]->setMinimumWidth(360);
        CommonHelper::setQLabelText(m_notes[i], notes[i]);
    }
    m_macNote->setMinimumWidth(360);
    CommonHelper::setQLabelText(m_macNote, tr("提示：Mac使用本工具时，请把菜单栏设置隐藏掉"));
}

OrvAboutWidget::OrvAboutWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OrvAboutWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(451, 192);
    setMaximumHeight(192);
    static const char *const names[5] = {"labelTitle", "labelNoteSys", "labelNoteMerge", "labelNoteSoftware",
                                         "labelNoteSupport"};
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QLatin1String(names[i]));
    }
    auto *grid = new QGridLayout(this);
    auto *rows = new QVBoxLayout;
    grid->addLayout(rows, 0, 0);
    // Adds one line with the content between two spacers; the right one expands and takes up the
    // spare width. It accepts a layout item so that a single label and the stack of three notes
    // pass through the same code.
    const auto row = [rows](int left, QLayoutItem *content, int right) {
        auto *line = new QHBoxLayout;
        line->addItem(new QSpacerItem(left, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
        line->addItem(content);
        line->addItem(new QSpacerItem(right, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        rows->addLayout(line);
    };
    row(32, new QWidgetItem(m_labels[0]), 48);
    auto *notes = new QVBoxLayout;
    notes->addWidget(m_labels[1]);
    notes->addWidget(m_labels[2]);
    notes->addWidget(m_labels[3]);
    row(40, notes, 48);
    row(32, new QWidgetItem(m_labels[4]), 40);
    const QString texts[5] = {tr("Orvanta——LED显示屏软件专家"), tr("1.LED显示屏控制系统"),
                              tr("2.LED显示屏逐点校正系统"), tr("3.LED显示屏行业应用软件"),
                              tr("技术支持：请联系您的供应商")};
    for (int i = 0; i < 5; ++i)
        m_labels[i]->setText(texts[i]);
}

void OrvAboutWidget::updateLanguage()
{
    // The constructor holds the same list, so a changed text has to be changed in both places.
    const QString texts[5] = {tr("Orvanta——LED显示屏软件专家"), tr("1.LED显示屏控制系统"),
                              tr("2.LED显示屏逐点校正系统"), tr("3.LED显示屏行业应用软件"),
                              tr("技术支持：请联系您的供应商")};
    for (int i = 0; i < 5; ++i) {
        m_labels[i]->setMinimumWidth(400);
        CommonHelper::setQLabelText(m_labels[i], texts[i]);
    }
}
