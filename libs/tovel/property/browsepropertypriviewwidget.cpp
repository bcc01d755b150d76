/*
 * Shows the selected controller's identity and versions and lets the user rename it.
 * slotCurrentDeviceChange keeps guarded pointers to the property group and capability, then
 * updateUI copies the values into the controls and rebuilds one row per program. The program rows
 * sit in an area that slot_notifyIsShowMoreWidget opens and closes. The page has a fixed size, so
 * the steps that show, hide or resize a block end in setPageSize, which adds up the heights again.
 * The capability decides whether the name row exists at all, the online state whether it shows.
 */
#include "browsepropertypriviewwidget.h"

#include "controlsutil.h"

#include "propertyhelpers.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "toolbuttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// At least; a text row takes its font's line where that is taller.
constexpr int RowHeight = 20;
constexpr int UpperWithName = 110;
// Three rows of 20 and two gaps of 15, for a block whose name row is hidden.
constexpr int UpperWithoutName = 90;
// Both the fixed height of a program row and the factor for the open area's height; the two uses
// must agree or rows are cut off.
constexpr int VersionRowHeight = 85;
constexpr int MoreButtonHeight = 30;
constexpr int DividerHeight = 1;
// Three layout gaps of 15 and the top margin of 30.
constexpr int PageExtra = 75;
// Stands in for an empty name in both directions: when the name is shown and when it is written.
const char *const DefaultDeviceName = "Brellin";

// The fixed width of 100 and right alignment keep the values of all rows starting in one column.
LabelEx *rowLabel(QWidget *parent)
{
    auto *label = new LabelEx(parent);
    label->setFixedSize(100, Controls::lineHeight(label, RowHeight));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QHBoxLayout *rowLayout()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// Empties a layout and deletes the widgets and layouts it held.
void clearLayout(QLayout *layout)
{
    // takeAt removes the item from the layout, so index 0 is the next item each time and the loop
    // ends when the layout returns null.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout())
            clearLayout(inner);
        // Null for a nested layout or a stretch, and deleting null does nothing. A QLayout does
        // not delete its widgets, so they have to go here.
        delete item->widget();
        // For a nested layout the item is the layout object itself, so this also frees it; its
        // contents were emptied just before.
        delete item;
    }
}
} // namespace

// Builds two lines: name, version caption and version on the first, remark caption and remark on
// the second. The texts stay empty until the setters are called.
PropertyPriviewProtocolVersion::PropertyPriviewProtocolVersion(QWidget *parent) : QWidget(parent)
{
    m_pName = new LabelEx(this);
    m_pName->setFixedWidth(80);
    m_pName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pVersionLabel = new LabelEx(this);
    m_pVersionLabel->setFixedWidth(60);
    m_pVersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pVersion = new QLabel(this);
    auto *first = new QHBoxLayout;
    first->setSpacing(0);
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(m_pName);
    first->addSpacing(10);
    first->addWidget(m_pVersionLabel);
    first->addSpacing(10);
    first->addWidget(m_pVersion);
    first->addStretch();

    m_pRemarkLabel = new LabelEx(this);
    m_pRemarkLabel->setFixedWidth(60);
    m_pRemarkLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_pRemark = new QLabel(this);
    // Word wrapping needs a fixed width to break against; a long remark then grows downward
    // instead of widening the row.
    m_pRemark->setFixedWidth(188);
    m_pRemark->setWordWrap(true);
    m_pRemark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *second = new QHBoxLayout;
    // The name's width of 80 and the gap of 10, so that the remark caption stands exactly under
    // the version caption.
    second->setContentsMargins(90, 0, 0, 0);
    second->addWidget(m_pRemarkLabel);
    second->addSpacing(10);
    second->addWidget(m_pRemark);
    second->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addStretch();
    updateLanguage();
}

// Fills the first label of the row; the page passes the program's name here.
void PropertyPriviewProtocolVersion::setprotocolVersionText(const QString &text)
{
    m_pName->setText(text);
}

// The prefix is added here, so callers pass the bare version: "1.2" is shown, and returned by
// versionText, as "V1.2".
void PropertyPriviewProtocolVersion::setFirmwareVersionText(const QString &text)
{
    m_pVersion->setText(QStringLiteral("V") + text);
}

// Fills the remark on the second line; the page passes the program's remark with its underscores
// already replaced.
void PropertyPriviewProtocolVersion::setPorgramVersionText(const QString &text)
{
    m_pRemark->setText(text);
}

// Only the two captions are translated. Name, version and remark come from the device and stay as
// they were set.
void PropertyPriviewProtocolVersion::updateLanguage()
{
    const QStringList captions{tr("版本"), tr("备注")};
    fitCaptions({m_pVersionLabel, m_pRemarkLabel}, captions, 60);
    m_pVersionLabel->setText(captions.at(0));
    m_pRemarkLabel->setText(captions.at(1));
}

QString PropertyPriviewProtocolVersion::nameText() const { return m_pName->text(); }
QString PropertyPriviewProtocolVersion::versionText() const { return m_pVersion->text(); }
QString PropertyPriviewProtocolVersion::remarkText() const { return m_pRemark->text(); }

// Builds the controls once; later device changes only alter texts, visibility and heights, apart
// from the program rows, which are created anew. The last three calls depend on the controls and
// layouts above them.
BrowsePropertyPriviewWidget::BrowsePropertyPriviewWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(pageStyle());
    const QString style = sharedStyle();

    m_pUpper = new QFrame(this);
    m_pUpper->setFrameShape(QFrame::NoFrame);
    m_pTypeLabel = rowLabel(m_pUpper);
    m_pTypeEdit = new LineEditEx(m_pUpper);
    m_pTypeEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_pTypeEdit->setFixedSize(120, RowHeight);
    // The model is display only, so its edit is never enabled, unlike the name edit below.
    m_pTypeEdit->setEnabled(false);
    m_pTypeEdit->setStyleSheet(style);
    m_pNameLabel = rowLabel(m_pUpper);
    m_pNameEdit = new LineEditEx(m_pUpper);
    m_pNameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_pNameEdit->setFixedSize(120, RowHeight);
    // Limits typing as well as setText, so a longer stored name would be shown cut to 32
    // characters.
    m_pNameEdit->setMaxLength(32);
    m_pNameEdit->setStyleSheet(style);
    m_pChangeBtn = new PushButtonEx(m_pUpper);
    m_pChangeBtn->setObjectName(QStringLiteral("DifferRadiusNoActivedPushBtn"));
    m_pChangeBtn->setFixedSize(60, Controls::lineHeight(m_pChangeBtn, RowHeight));
    m_pChangeBtn->setStyleSheet(style);
    m_pPortLabel = rowLabel(m_pUpper);
    // The text seen until updateUI puts in the port name of the selected device.
    m_pPortValue = new QLabel(QStringLiteral("COM3"), m_pUpper);
    m_pPortValue->setFixedHeight(Controls::lineHeight(m_pPortValue, RowHeight));
    m_pIdLabel = new QLabel(QStringLiteral("ID"), m_pUpper);
    m_pIdLabel->setFixedSize(100, Controls::lineHeight(m_pIdLabel, RowHeight));
    m_pIdLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pIdValue = new QLabel(m_pUpper);
    m_pIdValue->setFixedHeight(Controls::lineHeight(m_pIdValue, RowHeight));

    auto *upper = new QVBoxLayout(m_pUpper);
    upper->setSpacing(15);
    upper->setContentsMargins(0, 0, 0, 0);
    // Each inner list is one row, from left to right. The rows are nested layouts, so a row whose
    // widgets are all hidden takes no height and no gap.
    const QList<QList<QWidget *>> upperRows = {{m_pTypeLabel, m_pTypeEdit},
                                               {m_pNameLabel, m_pNameEdit, m_pChangeBtn},
                                               {m_pPortLabel, m_pPortValue},
                                               {m_pIdLabel, m_pIdValue}};
    for (const auto &widgets : upperRows) {
        QHBoxLayout *row = rowLayout();
        for (QWidget *widget : widgets)
            row->addWidget(widget);
        row->addStretch();
        upper->addLayout(row);
    }

    m_pDivider = makeDivider(this);
    m_pProtocolLabel = rowLabel(this);
    m_pProtocolValue = new QLabel(this);
    m_pProtocolValue->setFixedHeight(Controls::lineHeight(m_pProtocolValue, RowHeight));
    QHBoxLayout *protocolRow = rowLayout();
    protocolRow->addWidget(m_pProtocolLabel);
    protocolRow->addWidget(m_pProtocolValue);
    protocolRow->addStretch();

    m_pProgramLabel = rowLabel(this);
    m_pProgramValue = new QLabel(this);
    m_pProgramValue->setFixedHeight(Controls::lineHeight(m_pProgramValue, RowHeight));
    m_pMoreBtn = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
    m_pMoreBtn->setObjectName(QStringLiteral("MoreToolBtn"));
    m_pMoreBtn->setFixedSize(65, MoreButtonHeight);
    m_pMoreBtn->setImageSize(25);
    m_pMoreBtn->setUISpace(5);
    m_pMoreBtn->getLeftImageLabel()->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
    m_pMoreBtn->getRightTextLabel()->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
    m_pMoreBtn->setStyleSheet(style);
    m_pMoreBtn->getLeftImageLabel()->setStyleSheet(style);
    m_pMoreBtn->getRightTextLabel()->setStyleSheet(style);
    m_pUpgradeBtn = new QToolButton(this);
    m_pUpgradeBtn->setFixedSize(20, 20);
    m_pUpgradeBtn->setStyleSheet(QStringLiteral(
        "QToolButton{border-image:url(:/resource/image/righttable/btn_normal2x.png);"
        "background:rgb(99,99,99);border-radius:3px;}"
        "QToolButton:hover{border-image:url(:/resource/image/righttable/btn_hover2x.png);"
        "background:rgb(87,90,92);}"
        "QToolButton:pressed{border-image:url(:/resource/image/righttable/btn_pressed2x.png);"
        "background:rgb(53,54,55);}"));
    auto *programRow = new QHBoxLayout;
    programRow->setSpacing(0);
    programRow->setContentsMargins(0, 0, 0, 0);
    programRow->addWidget(m_pProgramLabel);
    programRow->addSpacing(19);
    programRow->addWidget(m_pProgramValue);
    programRow->addSpacing(20);
    programRow->addWidget(m_pMoreBtn);
    programRow->addSpacing(20);
    programRow->addWidget(m_pUpgradeBtn);
    programRow->addStretch();

    m_pMoreArea = new QFrame(this);
    m_pMoreArea->setFrameShape(QFrame::NoFrame);
    m_pMoreLayout = new QVBoxLayout(m_pMoreArea);
    m_pMoreLayout->setSpacing(0);
    m_pMoreLayout->setContentsMargins(15, 0, 0, 0);
    // Starts closed. The height is zeroed as well as the area hidden, because updateWidgetUI can
    // make the area visible without opening it.
    m_pMoreArea->setFixedHeight(0);
    m_pMoreArea->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(15, 30, 5, 0);
    layout->addWidget(m_pUpper);
    layout->addWidget(m_pDivider);
    layout->addLayout(protocolRow);
    layout->addLayout(programRow);
    layout->addWidget(m_pMoreArea);
    layout->addStretch();

    connect(m_pMoreBtn, &QToolButton::clicked, this, &BrowsePropertyPriviewWidget::slot_notifyIsShowMoreWidget);
    connect(m_pChangeBtn, &QPushButton::clicked, this, &BrowsePropertyPriviewWidget::slot_changeNameBtnClicked);
    connect(m_pUpgradeBtn, &QToolButton::clicked, this, &BrowsePropertyPriviewWidget::slot_updateBtnClicked);

    // Must come before the first setPageSize, which reads the block's maximum height. Without a
    // fixed height that is Qt's huge default and the page would become enormous.
    m_pUpper->setFixedHeight(UpperWithName);
    updateLanguage();
    setPageSize();
}

// Six significant digits, with ".0" added to a whole number so that it still reads as a version:
// 2.0 gives "V2.0" and 1.25 gives "V1.25".
QString BrowsePropertyPriviewWidget::versionText(double version)
{
    QString text = QString::number(version, 'g', 6);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return QStringLiteral("V") + text;
}

// The page's height is computed by hand from its blocks, so a block added to the layout has to be
// added here too. With the name row and a closed area it is 110 + 1 + 20 + 30 + 0 + 75 = 236; two
// open program rows add 170 and make it 406.
void BrowsePropertyPriviewWidget::setPageSize()
{
    // isHidden tells whether the area itself was hidden, even while the page is not on screen;
    // isVisible would be false then and lose the area's height.
    const int area = m_pMoreArea->isHidden() ? 0 : m_pMoreArea->maximumHeight();
    const int height = m_pUpper->maximumHeight() + DividerHeight + RowHeight + MoreButtonHeight + area
                       - m_pMoreLayout->spacing() + PageExtra;
    setFixedSize(382, height);
}

// Changes block and page together, since the page's fixed height includes the block's.
void BrowsePropertyPriviewWidget::setUpperHeight(int height)
{
    m_pUpper->setFixedHeight(height);
    setPageSize();
}

// Takes over a new selection. A missing selection or parameter set disables the page and drops the
// pointers, while the last texts stay visible in grey.
void BrowsePropertyPriviewWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        setEnabled(false);
        m_pProperty = nullptr;
        m_pCapability = nullptr;
        return;
    }
    setEnabled(true);
    // Both pointers are replaced before updateUI reads them, so values and capability belong to
    // the same device.
    m_pProperty = set->m_pPropertyParas;
    m_pCapability = set->m_pCapability;
    updateUI();
}

// Copies the property group into the controls and returns the page to its closed state. Without a
// property group it leaves everything as it is.
void BrowsePropertyPriviewWidget::updateUI()
{
    if (!m_pProperty)
        return;
    m_pTypeEdit->setText(m_pProperty->getName());
    m_pPortValue->setText(m_pProperty->getComName());
    m_pIdValue->setText(QString::number(int(m_pProperty->getID())));
    m_pProtocolValue->setText(versionText(m_pProperty->getProtolVersion()));
    initProtgramInfo();
    // A missing capability counts as no support for names, so the name row is hidden in that case
    // too.
    if (m_pCapability && m_pCapability->IsSupportNameSetting) {
        // The height follows the model, not the connection: offline the name widgets are hidden
        // but the block keeps this height.
        setUpperHeight(UpperWithName);
        const bool online = DEVICE_ISONLINE;
        m_pNameLabel->setVisible(online);
        m_pNameEdit->setVisible(online);
        m_pChangeBtn->setVisible(online);
        m_pNameEdit->setEnabled(online);
        const QString name = m_pProperty->getDeviceName();
        m_pNameEdit->setText(name.isEmpty() ? QString::fromLatin1(DefaultDeviceName) : name);
    } else {
        m_pNameLabel->hide();
        m_pNameEdit->hide();
        m_pChangeBtn->hide();
        setUpperHeight(UpperWithoutName);
    }
    // The rows were just replaced and the area's height zeroed, so an area left open for the
    // previous device must go back to closed, with the button's picture and toggle state to match.
    closeMoreArea();
}

// Deletes the rows at once. The list is emptied straight after, because updateLanguage walks it
// and would otherwise touch deleted widgets.
void BrowsePropertyPriviewWidget::clearProgramInfo()
{
    clearLayout(m_pMoreLayout);
    m_rows.clear();
    m_pMoreArea->setFixedHeight(0);
}

// Rebuilds the rows for the current property group. m_pProperty must not be null; updateUI has
// tested it.
void BrowsePropertyPriviewWidget::initProtgramInfo()
{
    const QList<ST_ProgramInfo> programs = m_pProperty->getProgramInfo();
    clearProgramInfo();
    // A device whose programs are not read yet shows none, never the
    // previous device's.
    if (programs.isEmpty()) {
        m_pProgramValue->clear();
        setPageSize();
        return;
    }
    // The closed page shows just the first program's version; the rest appear in the rows, the
    // first one included.
    m_pProgramValue->setText(QStringLiteral("V") + programs.first().m_strVersion);
    for (const ST_ProgramInfo &program : programs) {
        auto *row = new PropertyPriviewProtocolVersion(m_pMoreArea);
        row->setFixedHeight(VersionRowHeight);
        row->setContentsMargins(0, 0, 0, 0);
        row->setprotocolVersionText(program.m_strName);
        row->setFirmwareVersionText(program.m_strVersion);
        // A copy, because replace changes the string in place and the program is const. Spaces
        // also give the wrapping label places to break: "fan_speed_fix" becomes "fan speed fix".
        QString remark = program.m_strMark;
        row->setPorgramVersionText(remark.replace(QLatin1Char('_'), QLatin1Char(' ')));
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(row);
        line->addStretch();
        // The row sits in a layout of its own with a stretch behind it, so it stays at the left.
        // clearLayout descends into this inner layout to delete the row.
        m_pMoreLayout->addLayout(line);
        m_rows.append(row);
    }
    m_pMoreLayout->addStretch();
    setPageSize();
}

// Closes the area whatever its state by setting the flag to "close" and running the toggle.
// Afterwards the flag is true, so the next click opens it.
void BrowsePropertyPriviewWidget::closeMoreArea()
{
    m_bOpenNext = false;
    slot_notifyIsShowMoreWidget();
}

// Acts on the flag and then flips it. The flag names what this call will do, not the present
// state.
void BrowsePropertyPriviewWidget::slot_notifyIsShowMoreWidget()
{
    QLabel *image = m_pMoreBtn->getLeftImageLabel();
    if (m_bOpenNext) {
        image->setObjectName(QStringLiteral("MoreToolBtnOpenImageLabel"));
        m_pMoreArea->show();
        // The height is the number of programs times 85, as the layout's spacing is 0: three
        // programs give 255. Without a property group the height stays as it was.
        if (m_pProperty)
            m_pMoreArea->setFixedHeight(m_pProperty->getProgramInfo().size()
                                        * (m_pMoreLayout->spacing() + VersionRowHeight));
    } else {
        image->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
        m_pMoreArea->hide();
        m_pMoreArea->setFixedHeight(0);
    }
    // Qt does not match style rules again when an object name changes; setting the sheet once more
    // makes the label pick up the rule for its new name.
    image->setStyleSheet(sharedStyle());
    m_bOpenNext = !m_bOpenNext;
    // Runs after show, hide and the height change, because it reads both the hidden state and the
    // height.
    setPageSize();
}

// Writes the edit's text to the property group. Nothing is written while the user types, only on
// this click.
void BrowsePropertyPriviewWidget::slot_changeNameBtnClicked()
{
    if (!m_pProperty)
        return;
    const QString text = m_pNameEdit->text();
    editUnlessRefused(m_pProperty, [&] {
        // The name is set first and then sent by the second call. An empty edit writes the default
        // name, but the edit itself stays empty until updateUI runs.
        m_pProperty->setDeviceName(text.isEmpty() ? QString::fromLatin1(DefaultDeviceName) : text);
        m_pProperty->changeDeviceName();
    });
}

// The page does not upgrade anything itself; it passes the click on to whoever is connected.
void BrowsePropertyPriviewWidget::slot_updateBtnClicked()
{
    emit signal_firmWareUpdate();
}

// Applies a change of the online state to the controls without reading the device again. Model,
// port and ID stay visible offline.
void BrowsePropertyPriviewWidget::updateWidgetUI()
{
    const bool online = DEVICE_ISONLINE;
    // The casts give the list one element type, which the compiler cannot deduce from mixed
    // pointer classes. Showing the area here does not open it: when closed its height is 0, so it
    // adds nothing to the page.
    for (QWidget *widget : {static_cast<QWidget *>(m_pNameLabel), static_cast<QWidget *>(m_pNameEdit),
                            static_cast<QWidget *>(m_pChangeBtn), m_pDivider,
                            static_cast<QWidget *>(m_pProgramLabel), static_cast<QWidget *>(m_pProgramValue),
                            static_cast<QWidget *>(m_pProtocolLabel), static_cast<QWidget *>(m_pProtocolValue),
                            static_cast<QWidget *>(m_pMoreBtn), static_cast<QWidget *>(m_pMoreArea),
                            static_cast<QWidget *>(m_pUpgradeBtn)})
        widget->setVisible(online);
    // A model without name setting never shows the name row.
    if (online && m_pCapability && !m_pCapability->IsSupportNameSetting) {
        m_pNameLabel->hide();
        m_pNameEdit->hide();
        m_pChangeBtn->hide();
    }
    setPageSize();
}

// Sets every translated text again, including those of the existing program rows. The constructor
// uses it for the first texts as well.
void BrowsePropertyPriviewWidget::updateLanguage()
{
    const QStringList captions{tr("名称"), tr("类型"), tr("通信口"), tr("协议版本"), tr("程序版本")};
    // The ID label takes part in the fit although its own text is fixed and not among the
    // captions.
    fitCaptions({m_pNameLabel, m_pTypeLabel, m_pPortLabel, m_pProtocolLabel, m_pProgramLabel, m_pIdLabel}, captions,
                100);
    m_pNameLabel->setText(captions.at(0));
    m_pTypeLabel->setText(captions.at(1));
    const QString change = tr("更改");
    m_pChangeBtn->setFixedWidth(Controls::buttonWidthFor(m_pChangeBtn, change, 60));
    m_pChangeBtn->setText(change);
    m_pPortLabel->setText(captions.at(2));
    m_pProtocolLabel->setText(captions.at(3));
    m_pMoreBtn->setText(tr("更多"));
    m_pProgramLabel->setText(captions.at(4));
    m_pUpgradeBtn->setToolTip(tr("升级"));
    for (PropertyPriviewProtocolVersion *row : qAsConst(m_rows))
        row->updateLanguage();
    // Closes the area after a language change. In the constructor this call also gives the toggle
    // flag its first useful value, so that the first click opens the area.
    closeMoreArea();
}

} // namespace Tovel
