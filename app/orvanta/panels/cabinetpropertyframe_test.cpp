// The test display frame: test patterns sent by the panel itself, and the
// beacon button whose click the owner answers.
#include "panels/cabinetpropertyframe.h"
#include "panels/cabinetpropertyframe_p.h"

#include "cabinetinfo.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "uifont.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row of the pattern selector: the untranslated text, and the file name of its picture without
// folder and extension.
struct Pattern
{
    const char *text;
    const char *image;
};

// The position in this table is the row in the selector and the index given to
// PanelRules::testPatternValue, so the order must match that function. QT_TRANSLATE_NOOP only
// marks the texts for translation; they are looked up in patternText.
const Pattern Patterns[PanelRules::TestPatternCount] = {
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "正常显示"), "normal"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "红色"), "red"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "绿色"), "green"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "蓝色"), "blue"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "白色"), "white"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "横线"), "horizontal"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "竖线"), "vertical"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "斜线"), "obliqueline"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "256灰度"), "256gray"},
    {QT_TRANSLATE_NOOP("CabinetPropertyFrame", "老化"), "aging"},
};

// Translates at each call, so the result follows the translators installed at that time. The
// context must stay the one used in the table. The index is not checked; callers keep it below
// TestPatternCount.
QString patternText(int index)
{
    return QCoreApplication::translate("CabinetPropertyFrame", Patterns[index].text);
}

QLabel *separator(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedSize(318, 1);
    line->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    return line;
}

} // namespace

namespace CabinetPanel {

// Rewrites the texts of the existing rows instead of filling the box anew, so the rows, their
// pictures and the chosen pattern stay.
void retranslatePatterns(ComboBoxEx *box)
{
    QListWidget *list = box->getPListWidget();
    if (!list)
        return;
    const QList<QListWidgetItem *> rows = box->getWidgetItemList();
    // Stops at the shorter of the two, so neither the row list nor the pattern table is read past
    // its end.
    for (int i = 0; i < rows.size() && i < PanelRules::TestPatternCount; ++i) {
        if (auto *item = qobject_cast<ComboboxItem *>(list->itemWidget(rows.at(i))))
            item->setText(patternText(i));
    }
}

} // namespace CabinetPanel

void CabinetPropertyFrame::createTestDisplayFrame()
{
    m_testFrame = new QFrame(this);
    QFrame *f = m_testFrame;
    // Height with the beacon row; setBeaconIsVisible starts from the same 89.
    f->setFixedHeight(89);
    f->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));

    m_testLabel = CabinetPanel::rowLabel(f, 100);
    m_testPattern = new ComboBoxEx(f, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                   QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
    m_testPattern->setBorderWidth(1);
    m_testPattern->setListViewWidth(150);
    m_testPattern->setFixedSize(66, 32);
    for (int i = 0; i < PanelRules::TestPatternCount; ++i) {
        m_testPattern->addImageItem(QStringLiteral(":/Resource/Image/toolbar/testdisplay/%1.png")
                                        .arg(QLatin1String(Patterns[i].image)),
                                    patternText(i));
    }
    if (QListWidget *list = m_testPattern->getPListWidget()) {
        for (QScrollBar *bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
            bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
            bar->setStyleSheet(m_style);
        }
    }
    connect(m_testPattern, &ComboBoxEx::signal_clickedItem, this,
            &CabinetPropertyFrame::on_testDisplayCurrentIndeClicked);
    // The slot is already connected here. Should it run, m_online still has its start value false
    // and row 0 equals m_shownPattern, so nothing is sent and nothing is put back.
    m_testPattern->setCurrentIndex(0);

    m_beaconLabel = CabinetPanel::rowLabel(f, 100);
    m_beacon = new QToolButton(f);
    m_beacon->setFixedSize(30, 30);
    const QString base = QStringLiteral(":/Resource/Image/Becaon/btn_Becaon_");
    m_beacon->setStyleSheet(QStringLiteral("QToolButton{border-image: url(\"%1normal@2x.png\");}"
                                           "QToolButton:hover{border-image: url(\"%1hover@2x.png\");}"
                                           "QToolButton:pressed{border-image: url(\"%1pressed@2x.png\");}"
                                           "QToolButton:disabled{border-image: url(\"%1disable@2x.png\");}")
                                .arg(base));
    connect(m_beacon, &QToolButton::clicked, this, &CabinetPropertyFrame::slot_BeaconToolButtonClicked);

    auto *column = new QVBoxLayout(f);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(separator(f));
    auto *patternRow = new QHBoxLayout;
    patternRow->setSpacing(16);
    patternRow->addWidget(m_testLabel);
    patternRow->addWidget(m_testPattern);
    patternRow->addStretch();
    column->addLayout(patternRow);
    auto *beaconRow = new QHBoxLayout;
    beaconRow->setSpacing(16);
    beaconRow->addWidget(m_beaconLabel);
    beaconRow->addWidget(m_beacon);
    beaconRow->addStretch();
    column->addLayout(beaconRow);
    column->addWidget(separator(f));
    column->addStretch();
}

// The copies replaced go at once, after the new ones are taken: the list
// given may be the one replaced. A selection change replaces them all, so
// one deferred deletion per record would cost an event per cabinet.
void CabinetPropertyFrame::setColorAdjustDevList(const QList<DeviceBaseInfo *> &devices)
{
    // The panel works on copies of its own, so the caller may delete its records as soon as this
    // returns.
    QList<DeviceBaseInfo *> copies;
    for (const DeviceBaseInfo *device : devices)
        copies << new DeviceBaseInfo(*device);
    m_testDevices.swap(copies);
    qDeleteAll(copies);
}

void CabinetPropertyFrame::setColorAdjustPortList(const QList<PortInfo *> &ports)
{
    QList<PortInfo *> copies;
    for (const PortInfo *port : ports) {
        // Built from these six values, so anything else a port record holds is not carried into
        // the copy.
        copies << new PortInfo(port->getDevModelID(), port->getCommPortName(), port->getDeviceID(),
                               port->isHasChildPort(), port->getPortCount(), port->getPortIndex());
    }
    m_testPorts.swap(copies);
    qDeleteAll(copies);
}

void CabinetPropertyFrame::setColorAdjustCabList(const QList<CabinetInfo *> &cabinets)
{
    QList<CabinetInfo *> copies;
    copies.reserve(cabinets.size());
    for (const CabinetInfo *cabinet : cabinets) {
        // The cast picks the constructor that takes a QObject parent. With a null parent no other
        // object deletes the copy, which leaves that to qDeleteAll here. The contents come with
        // the assignment that follows.
        auto *copy = new CabinetInfo(static_cast<QObject *>(nullptr));
        *copy = *cabinet;
        copies << copy;
    }
    m_testCabinets.swap(copies);
    qDeleteAll(copies);
}

void CabinetPropertyFrame::setBeaconBtnIsEnabled(bool enabled)
{
    m_beacon->setEnabled(enabled);
}

// The row disappears as a whole and the frame shrinks from 89 to 49 pixels, so no gap is left
// below the pattern selector.
void CabinetPropertyFrame::setBeaconIsVisible(bool visible)
{
    // The beacon row is the beacon's only control: shown online.
    m_beaconLabel->setVisible(visible);
    m_beacon->setVisible(visible);
    m_testFrame->setFixedHeight(visible ? 89 : 89 - 40);
}

// Sends the clicked pattern while online and remembers it only on success. In the other cases the
// selector is put back: with row 0 shown, a click on row 2 while offline ends at row 0 again.
void CabinetPropertyFrame::on_testDisplayCurrentIndeClicked(int index)
{
    // Setting the index further down can lead back into this slot; without this return it would
    // send the old pattern or start another reset.
    if (m_revertingPattern)
        return;
    bool sent = false;
    if (m_online) {
        PanelWriter *writer = m_writer.writer();
        // Comes before the test call, which takes only the pattern value and so depends on the
        // targets being named first.
        writer->setCurrentDevice(m_testDevices, m_testPorts, m_testCabinets);
        sent = writer->setScreenSelfTest(PanelRules::testPatternValue(index));
    }
    if (sent) {
        // A row outside the selector is not remembered, as it could not be selected again later.
        if (index >= 0 && index < m_testPattern->count())
            m_shownPattern = index;
        return;
    }
    // The selector shows what the screens show: nothing was sent, so it goes
    // back to the pattern sent last.
    if (index != m_shownPattern && m_shownPattern >= 0 && m_shownPattern < m_testPattern->count()) {
        // The flag encloses just this one call, so the next real click is handled again.
        m_revertingPattern = true;
        m_testPattern->setCurrentIndex(m_shownPattern);
        m_revertingPattern = false;
    }
}
