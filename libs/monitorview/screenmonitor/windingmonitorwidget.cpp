/*
 * Draws rows of labelled lamps, one per cable group, in a scroll area below a title. The
 * constructor fills the name table and builds a placeholder grid; initData() later discards those
 * rows and builds new ones from the cabinet's cable records. Both builders clear the content frame
 * with delteUI(), give it a fresh layout and finish with fitContentWidth(), which also runs on
 * resize. Lamps differ only in their class property, which leaves their look to the style sheet.
 */
#include "windingmonitorwidget.h"

#include "cabinetbaseitem.h"
#include "monitorstorecontroller.h"
#include "screenmonitorcommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// The macro only marks the texts for translation; initFanMap() looks them up with tr() under the
// same context. Entry 0 belongs to key 1, and the loop there reads exactly 16 entries, so table
// and loop bound must change together.
const char *const groupTexts[] = {
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第一组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第二组"),
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第三组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第四组"),
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第五组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第六组"),
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第七组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第八组"),
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第九组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第十组"),
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第十一组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第十二组"),
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第十三组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第十四组"),
    QT_TRANSLATE_NOOP("WindingMonitorWidget", "第十五组"), QT_TRANSLATE_NOOP("WindingMonitorWidget", "第十六组"),
};

const int nameWidth = 50;
const int rowSpacing = 10;

} // namespace

WindingMonitorWidget::WindingMonitorWidget(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
{
    // Must come before buildUI(), which already reads the group names for the placeholder rows.
    initFanMap();
    m_style = ScreenMonitorCommon::styleText();
    buildUI();
}

WindingMonitorWidget::~WindingMonitorWidget()
{
    // Pointers of widgets already deleted with their parent are cleared, so
    // each goes once whether or not removeWidgetsParent ran.
    delete m_titleFrame.data();
    delete m_contentFrame.data();
    delete m_titleLabel.data();
    delete m_scrollArea.data();
}

// Keys count from 1 as the groups do. A lookup outside 1 to 16 with value() yields an empty
// string, so a 17th row would appear without a name.
void WindingMonitorWidget::initFanMap()
{
    m_groupNames.clear();
    for (int key = 1; key <= 16; ++key)
        m_groupNames.insert(key, tr(groupTexts[key - 1]));
}

void WindingMonitorWidget::buildUI()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFixedHeight(30);
    auto *separator = new QLabel(this);
    separator->setFixedHeight(1);
    separator->setProperty("class", QStringLiteral("GrayLineLabel"));
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageMonitorScrollArea"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    // Has no parent yet because setWidget() below hands it to the scroll area.
    m_contentFrame = new QFrame;
    m_contentFrame->setProperty("class", QStringLiteral("MonitorWidget"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_titleFrame);
    layout->addSpacing(10);
    layout->addWidget(separator);
    layout->addSpacing(20);
    layout->addWidget(m_scrollArea);
    layout->addStretch();

    // Both builders dereference the frames created above. The content gets its layout before
    // setWidget(), because QScrollArea expects the widget to be laid out when it takes it.
    buildTitleFrameUI();
    buildContentFrameUI();
    m_scrollArea->setWidget(m_contentFrame);
}

void WindingMonitorWidget::buildTitleFrameUI()
{
    auto *icon = new QLabel(m_titleFrame);
    icon->setObjectName(QStringLiteral("WindingImageLabel"));
    icon->setFixedSize(26, 26);
    m_titleLabel = new QLabel(m_titleFrame);
    m_titleLabel->setText(tr("排线检测"));
    auto *layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
    layout->addWidget(m_titleLabel);
    layout->addStretch();
}

// The parent owns the label and the layout only positions it, so deleting the row frame removes
// its labels as well.
QLabel *WindingMonitorWidget::addText(QLayout *row, QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    row->addWidget(label);
    return label;
}

// The class is chosen once, when the lamp is created; a changed state is shown by building the
// rows again, not by updating a lamp.
QLabel *WindingMonitorWidget::addLamp(QLayout *row, QWidget *parent, bool ok)
{
    auto *lamp = new QLabel(parent);
    lamp->setFixedSize(12, 12);
    lamp->setProperty("class", ok ? QStringLiteral("NormalImageLabel") : QStringLiteral("WarningImageLabel"));
    row->addWidget(lamp);
    return lamp;
}

void WindingMonitorWidget::buildContentFrameUI()
{
    // A widget that still has a layout refuses another one in setLayout(), so the old one has to
    // go first.
    delteUI();
    m_contentMinimumWidth = 0;
    auto *layout = new QVBoxLayout;
    layout->setSpacing(20);
    layout->setContentsMargins(10, 0, 10, 0);
    for (int i = 0; i < m_placeholderRows; ++i) {
        auto *rowFrame = new QFrame(m_contentFrame);
        auto *row = new QHBoxLayout(rowFrame);
        row->setSpacing(rowSpacing);
        row->setContentsMargins(0, 0, 0, 0);
        QLabel *name = addText(row, rowFrame, m_groupNames.value(i + 1));
        name->setMinimumWidth(nameWidth);
        // Three colour lines share one number: 6 lamps give 6 / 3 = 2 rounds, labelled R1 G1 B1 R2
        // G2 B2.
        for (int n = 1; n <= m_placeholderLamps / 3; ++n) {
            for (const char *line : {"R", "G", "B"}) {
                row->addStretch();
                addText(row, rowFrame, QString::fromLatin1(line) + QString::number(n));
                addLamp(row, rowFrame, true);
            }
        }
        layout->addWidget(rowFrame);
        // With 6 lamps this is 50 + 6 * 24 + 10 = 204.
        m_contentMinimumWidth = nameWidth + m_placeholderLamps * 24 + rowSpacing;
    }
    layout->addStretch();
    m_contentFrame->setLayout(layout);
    m_contentFrame->setMinimumWidth(m_contentMinimumWidth);
    // Each row counts 20 for the layout spacing and 12 for the lamp height, so 8 rows make 256.
    m_contentFrame->setFixedHeight(m_placeholderRows * (20 + 12));
    fitContentWidth();
}

// Empties the content frame and leaves it without a layout, ready for the next setLayout(). It
// does nothing when no layout has been set, as on the first build.
void WindingMonitorWidget::delteUI()
{
    QLayout *layout = m_contentFrame->layout();
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deleting the row frame takes its labels and inner layout along. The closing stretch has
        // no widget, and deleting its null pointer is harmless.
        delete item->widget();
        delete item;
    }
    delete layout;
}

// Rebuilds the rows for one cabinet. All the lookups come before the first change, so a missing
// cabinet, configuration or sensor record leaves the page exactly as it was.
void WindingMonitorWidget::initData(const QString &screenName, CabinetBaseItem *item)
{
    CabinetInScreenModelData *cabinet = item ? item->getCabinetInfo() : nullptr;
    if (!cabinet)
        return;
    MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
    if (!m_controller || !m_controller->getMonitorConfigData())
        return;
    ScreenMonitorConfig *screenConfig = m_controller->getScreenMonitorConfig(screenName);
    if (!screenConfig || !sensors || !sensors->monitorCardMonitorData())
        return;
    const QList<CableConnectModelData *> cables = sensors->monitorCardMonitorData()->getListCableConnectModelData();

    // With collection switched off the rows already on the page stay but are greyed as disabled;
    // they are not cleared.
    if (!screenConfig->getIsCollectCableStatus()) {
        setEnabled(false);
        setStyleSheet(m_style);
        return;
    }
    setEnabled(true);
    delteUI();
    m_contentMinimumWidth = 0;
    auto *layout = new QVBoxLayout;
    layout->setSpacing(20);
    layout->setContentsMargins(10, 0, 10, 0);
    int rows = 0;
    for (int k = 0; k < cables.size(); ++k) {
        const CableConnectModelData *cable = cables.at(k);
        if (!cable)
            continue;
        auto *rowFrame = new QFrame(m_contentFrame);
        auto *row = new QHBoxLayout(rowFrame);
        row->setSpacing(rowSpacing);
        row->setContentsMargins(0, 0, 0, 0);
        // The name follows the position in the list, not the number of rows drawn: if the second
        // of three cables is null, the two rows carry the names of groups 1 and 3.
        QLabel *name = addText(row, rowFrame, m_groupNames.value(k + 1));
        name->setMinimumWidth(nameWidth);
        const std::pair<const char *, bool> signalLamps[] = {
            {"ABCD", cable->getBIsABCDOk()}, {"Ctrl", cable->getBIsCtrlOk()}, {"DCLK", cable->getBIsDCLKOk()},
            {"Latch", cable->getBIsLatchOk()}, {"OE", cable->getBIsOEOk()},
        };
        for (const auto &lamp : signalLamps) {
            row->addStretch();
            addText(row, rowFrame, QString::fromLatin1(lamp.first));
            addLamp(row, rowFrame, lamp.second);
        }
        row->addStretch();
        const QList<OneGroupRGBStatus *> sets = cable->getLsRGBStatus();
        for (int j = 0; j < sets.size(); ++j) {
            const OneGroupRGBStatus *set = sets.at(j);
            const QString n = QString::number(j + 1);
            // A null entry in the list still gets its four lamps, all showing a warning, because
            // set && ... yields false without touching the pointer.
            const bool ok[] = {set && set->getBIsRedOk(), set && set->getBIsGreenOk(), set && set->getBIsBlueOk(),
                               set && set->getBIsVRedOk()};
            const char *const lines[] = {"R", "G", "B", "VR"};
            for (int l = 0; l < 4; ++l) {
                addText(row, rowFrame, QString::fromLatin1(lines[l]) + n);
                addLamp(row, rowFrame, ok[l]);
                if (l < 3)
                    row->addStretch();
            }
        }
        layout->addWidget(rowFrame);
        ++rows;
        m_contentMinimumWidth = nameWidth + rowSpacing + 24 * sets.size() + 120;
    }
    layout->addStretch();
    m_contentFrame->setLayout(layout);
    m_contentFrame->setMinimumWidth(m_contentMinimumWidth);
    // Counts the rows really added, since null cables are skipped: two rows give 64, and an empty
    // list gives 0.
    m_contentFrame->setFixedHeight((20 + 12) * rows);
    // Set after the new rows exist and before the width is measured, because a style sheet can
    // change the size labels ask for.
    setStyleSheet(m_style);
    fitContentWidth();
}

void WindingMonitorWidget::updateLanguage()
{
    m_titleLabel->setText(tr("排线检测"));
}

// Detaches the four widgets so that they outlive their former parents. From then on no parent
// deletes them, and the destructor does it through the QPointers.
void WindingMonitorWidget::removeWidgetsParent()
{
    m_titleFrame->setParent(nullptr);
    m_contentFrame->setParent(nullptr);
    m_titleLabel->setParent(nullptr);
    m_scrollArea->setParent(nullptr);
}

void WindingMonitorWidget::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    fitContentWidth();
}

void WindingMonitorWidget::fitContentWidth()
{
    // As wide as the scroll area allows, but never narrower than its rows
    // ask for: a row of many lamps scrolls instead of having its names cut.
    int width = m_scrollArea->width() - 12;
    // If the area is 600 wide, 588 is available; rows asking for 700 get 700 and the area scrolls
    // sideways, while rows asking for 400 are stretched to 588.
    if (QLayout *layout = m_contentFrame->layout())
        width = qMax(width, layout->sizeHint().width());
    m_contentFrame->setFixedWidth(width);
}
