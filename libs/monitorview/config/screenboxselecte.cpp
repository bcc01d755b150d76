/*
 * Shows a check box for each screen name under one "select all" box and reports what is ticked. A
 * click goes to selectedAll or screenItemSelected, which update m_picked, restyle the upper box
 * through setCheckAllStyle and emit a signal. The boxes are connected by clicked, which setChecked
 * does not raise, so ticking them from code starts no further round. setScreenList rebuilds every
 * box.
 */
#include "screenboxselecte.h"

#include "monitorconfigcommon.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVariant>
#include <QVBoxLayout>

ScreenBoxSelecte::ScreenBoxSelecte(QWidget *parent)
    : QFrame(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setSpacing(18);
    m_grid->setContentsMargins(25, 25, 0, 0);
    // Even without names this creates m_allBox, which other methods use without a null test.
    creatUI();
    m_style = MonitorConfigCommon::styleText();
}

static void clearLayout(QLayout *layout)
{
    // takeAt hands the item over to the caller, and deleting an item does not delete its widget,
    // so both are deleted here. An inner layout is its own item and is emptied before it goes.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

void ScreenBoxSelecte::clearGrid()
{
    clearLayout(m_grid);
    // The boxes were just deleted, so the pointers to them must go too.
    m_allBox = nullptr;
    m_boxes.clear();
}

void ScreenBoxSelecte::creatUI()
{
    clearGrid();
    m_allBox = new QCheckBox(this);
    m_allBox->setObjectName(QStringLiteral("selecteallscreen"));
    m_allBox->setFixedWidth(m_allWidth);
    setText(m_allBox, tr("全选"));
    connect(m_allBox, &QCheckBox::clicked, this, &ScreenBoxSelecte::selectedAll);
    m_grid->addWidget(m_allBox, 0, 0, 1, 2);

    auto *column = new QVBoxLayout;
    column->setSpacing(18);
    const QMargins margins = column->contentsMargins();
    // Only the left margin changes, to indent the screens under "select all"; the others keep the
    // layout's defaults.
    column->setContentsMargins(15, margins.top(), margins.right(), margins.bottom());
    for (const QString &name : qAsConst(m_names)) {
        auto *box = new QCheckBox(this);
        box->setFixedWidth(m_boxWidth);
        // The full name is kept here because the visible text may be shortened; later lookups read
        // this property.
        box->setProperty("checkBoxData", name);
        box->setProperty("class", QStringLiteral("isMonitorContentCheckBox"));
        setText(box, name);
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { screenItemSelected(checked, box); });
        column->addWidget(box);
        m_boxes.append(box);
    }
    m_grid->addLayout(column, 1, 0);
    // The expanding spacer in the last row pushes the boxes to the top.
    m_grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 3);
    update();
}

void ScreenBoxSelecte::setScreenList(const QList<QString> &names)
{
    m_names = names;
    creatUI();
}

// Last means lowest in the list, not last clicked: with A and B ticked out of A, B, C the result
// is B. It is empty if nothing is ticked.
QString ScreenBoxSelecte::getLastScreenName() const
{
    QString last;
    for (const QCheckBox *box : m_boxes) {
        if (box->isChecked())
            last = box->property("checkBoxData").toString();
    }
    return last;
}

void ScreenBoxSelecte::setCheckBoxItemSelected(const QString &name)
{
    m_locked = true;
    for (QCheckBox *box : qAsConst(m_boxes)) {
        if (box->property("checkBoxData").toString() == name) {
            m_locked = false;
            screenItemSelected(true, box);
            return;
        }
    }
}

void ScreenBoxSelecte::setScreenBoxSelectFrameIsDisabled(bool disabled)
{
    m_allBox->setDisabled(disabled);
    for (QCheckBox *box : qAsConst(m_boxes))
        box->setDisabled(disabled);
}

void ScreenBoxSelecte::updateLanguage()
{
    // Screen names are data and are not translated.
    setText(m_allBox, tr("全选"));
}

void ScreenBoxSelecte::setText(QCheckBox *box, const QString &text)
{
    if (!box)
        return;
    // The screens' names may be cut; the program's own "select all" grows.
    if (box == m_allBox) {
        // Applies the style sheet's font before the text is measured.
        box->ensurePolished();
        box->setFixedWidth(qMax(m_allWidth, QFontMetrics(box->font()).horizontalAdvance(text) + m_indicatorWidth));
    }
    // The fixed width must be set before this. For example, a box of 120 with an indicator width
    // of 20 leaves 100, so a text of 110 is cut and shown whole in the tooltip.
    const int width = box->width() - m_indicatorWidth;
    const QFontMetrics metrics(box->font());
    box->setToolTip(metrics.horizontalAdvance(text) > width ? text : QString());
    box->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

void ScreenBoxSelecte::setCheckAllStyle(MonitorCheckStateEx state)
{
    switch (state) {
    case CheckAll:
        m_allBox->setChecked(true);
        m_allBox->setProperty("class", QStringLiteral("isMonitorContentCheckBox"));
        break;
    case CheckNone:
        m_allBox->setChecked(false);
        m_allBox->setProperty("class", QStringLiteral("isMonitorContentCheckBox"));
        break;
    case CheckSome:
        // The box is checked for a partial choice too, so isChecked on it does not mean that all
        // are ticked. The next click unchecks it and thus clears every screen.
        m_allBox->setChecked(true);
        m_allBox->setProperty("class", QStringLiteral("isHalfSelectCheckBox"));
        break;
    }
    // Set again so that the rules of the new class apply.
    m_allBox->setStyleSheet(m_style);
}

// Sends one signal for the whole change, not one for each screen.
void ScreenBoxSelecte::selectedAll(bool res)
{
    for (QCheckBox *box : qAsConst(m_boxes))
        box->setChecked(res);
    m_picked = res ? m_names : QList<QString>();
    setCheckAllStyle(res ? CheckAll : CheckNone);
    emit signal_selectedAllScreen(res);
}

void ScreenBoxSelecte::screenItemSelected(bool checked, QCheckBox *checkBox)
{
    if (m_locked || !checkBox)
        return;
    // Changes nothing after a click, but does the ticking when setCheckBoxItemSelected calls.
    checkBox->setChecked(checked);
    // Rebuilt from the boxes each time, so the names come in list order whatever the order of
    // clicks. One tick among three screens gives size 1 and the partial style.
    m_picked.clear();
    for (const QCheckBox *box : qAsConst(m_boxes)) {
        if (box->isChecked())
            m_picked.append(box->property("checkBoxData").toString());
    }
    if (m_picked.size() == m_names.size())
        setCheckAllStyle(CheckAll);
    else if (!m_picked.isEmpty())
        setCheckAllStyle(CheckSome);
    else
        setCheckAllStyle(CheckNone);
    emit signal_selectedItem(m_picked);
}
