/*
 * Assembles the browsing page: a device list at the left, a view above an information pane in the
 * centre, properties at the right, and a notice that replaces centre and right when a device
 * cannot be used. build() creates the panes and wires them, so that they reach each other and the
 * outside through connections made in one place. A device change in the list is passed on to the
 * other panes. The reason for a notice comes in through setNotice() and is drawn by
 * slot_versionError(), which a language change replays.
 */
#include "mainbrowsewidget.h"
#include "tovellog.h"

#include "descriptionhint.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "browsepropertywidget.h"
#include "browsedevicewidget.h"
#include "browseviewwidget.h"
#include "browseinfowidget.h"
#include "uifont.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

// Creates no child widgets. As build() makes them all together, the methods below test
// m_pDeviceWidget alone to learn whether the page exists.
MainBrowseWidget::MainBrowseWidget(QWidget *parent) : QFrame(parent) {}

// m_size has to be set before build(), which takes the device list's height from it.
MainBrowseWidget::MainBrowseWidget(QSize size, QWidget *parent) : QFrame(parent), m_size(size)
{
    setCursor(Qt::ArrowCursor);
    setObjectName(QStringLiteral("MainBrowseWidget"));
    setStyleSheet(QStringLiteral(
        "#MainBrowseWidget{background-color:rgb(48,50,56);border-radius:0px;border-style:solid;"
        "border-color:rgb(8,7,12);border-width:2px 0px 0px 0px;}QToolTip{background-color:rgb(54,56,63);"
        "color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(30,30,34);}"));
    build();
    // Has to follow build(), which creates the property widget. The parent then sees that widget's
    // events before the widget itself does.
    if (parent)
        m_pPropertyWidget->installEventFilter(parent);
}

// Derives the three button states from one name: "left" gives arrow_left_normal.png,
// arrow_left_hover.png and arrow_left_pressed.png. One arg() call fills all four markers, and
// without the font the fourth is simply removed.
QString MainBrowseWidget::arrowStyle(const QString &arrow, bool withFont)
{
    const QString base = QStringLiteral(":/resource/image/shrink/arrow_%1_").arg(arrow);
    const QString font = withFont ? QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";") : QString();
    return QStringLiteral("QToolButton{background:rgb(48,50,56);border-image:url(%1);%4}"
                          "QToolButton:hover{border-image:url(%2);}QToolButton:pressed{border-image:url(%3);}")
        .arg(base + QStringLiteral("normal.png"), base + QStringLiteral("hover.png"),
             base + QStringLiteral("pressed.png"), font);
}

// Children hang off this widget or its frames, so Qt deletes them with it. The connections between
// panes stand at the end because both ends have to exist by then.
void MainBrowseWidget::build()
{
    // Device frame.
    m_pDeviceFrame = new QFrame(this);
    m_pDeviceFrame->setObjectName(QStringLiteral("deviceFrame"));
    m_pDeviceFrame->setFixedWidth(340);
    m_pDeviceFrame->setStyleSheet(QStringLiteral(
        "#deviceFrame{border-style:solid;border-color:rgb(8,7,12);border-width:0px 2px 0px 0px;font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // The 324 px list and the 16 px arrow column add up to the frame's 340 px.
    m_pDeviceWidget = new BrowseDeviceWidget(m_model, QSize(324, m_size.height()), m_pDeviceFrame);
    m_pDeviceWidget->setCursor(Qt::ArrowCursor);
    m_pLeftBtn = new QToolButton(m_pDeviceFrame);
    m_pLeftBtn->setFixedSize(16, 30);
    m_pLeftBtn->setStyleSheet(arrowStyle(QStringLiteral("left"), true));
    // The arrow does not collapse the pane itself. It reports to the outside, and setHide() is the
    // method that changes the pane.
    connect(m_pLeftBtn, &QToolButton::clicked, this, &MainBrowseWidget::signal_leftShrink);
    auto *deviceLayout = new QHBoxLayout(m_pDeviceFrame);
    deviceLayout->setSpacing(0);
    deviceLayout->setContentsMargins(0, 0, 0, 0);
    deviceLayout->addStretch();
    deviceLayout->addWidget(m_pDeviceWidget);
    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(m_pLeftBtn);
    leftColumn->addStretch();
    deviceLayout->addLayout(leftColumn);
    // The first three connections carry signals of this widget down to the list; the two after
    // them pass the list's own signals up unchanged.
    connect(this, &MainBrowseWidget::sigUpdateDeviceChange, m_pDeviceWidget, &BrowseDeviceWidget::slotUpdateDeviceChange);
    connect(this, &MainBrowseWidget::sigKeyPress, m_pDeviceWidget, &BrowseDeviceWidget::sigKeyPress);
    connect(this, &MainBrowseWidget::sigKeyRelease, m_pDeviceWidget, &BrowseDeviceWidget::sigKeyRelease);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::signal_leftShrink, this, &MainBrowseWidget::signal_leftShrink);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::signal_addDeviceMainForm, this,
            &MainBrowseWidget::signal_addDeviceMainForm);

    // Property frame.
    m_pPropertyFrame = new QFrame(this);
    m_pPropertyFrame->setObjectName(QStringLiteral("propertyFrame"));
    m_pPropertyFrame->setFixedWidth(400);
    m_pPropertyFrame->setStyleSheet(QStringLiteral(
        "#propertyFrame{border-style:solid;border-color:rgb(8,7,12); border-width:0px 0px 0px 2px;font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_pPropertyWidget = new BrowsePropertyWidget(m_pPropertyFrame);
    m_pRightBtn = new QToolButton(m_pPropertyFrame);
    m_pRightBtn->setFixedSize(16, 29);
    m_pRightBtn->setStyleSheet(arrowStyle(QStringLiteral("left"), true));
    // Visible while the property pane is collapsed, hence the left arrow: that is the direction in
    // which the pane opens.
    m_pRightBtn->hide();
    connect(m_pRightBtn, &QToolButton::clicked, this, &MainBrowseWidget::signal_rightShrink);
    auto *propertyLayout = new QHBoxLayout(m_pPropertyFrame);
    propertyLayout->setSpacing(0);
    propertyLayout->setContentsMargins(0, 0, 0, 0);
    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(m_pRightBtn);
    rightColumn->addStretch();
    propertyLayout->addLayout(rightColumn);
    propertyLayout->addWidget(m_pPropertyWidget);
    propertyLayout->addStretch();
    // This pane collapses at once through the slot here, while the shrink signals of the device
    // and information panes are passed to the outside.
    connect(m_pPropertyWidget, &BrowsePropertyWidget::signal_rightShrink, this, &MainBrowseWidget::slot_rightShrinkBtnShow);
    connect(m_pPropertyWidget, &BrowsePropertyWidget::signal_firmWareUpdate, this,
            &MainBrowseWidget::signal_firmWareUpdate);

    // View pane.
    m_pViewWidget = new BrowseViewWidget(this);
    connect(this, &MainBrowseWidget::signal_syncMainForm, m_pViewWidget, &BrowseViewWidget::signal_syncMainForm);

    // Information frame.
    m_pInfoFrame = new QFrame(this);
    m_pInfoFrame->setObjectName(QStringLiteral("Infoframe"));
    m_pInfoFrame->setFixedHeight(240);
    m_pInfoFrame->setStyleSheet(QStringLiteral(
        "#Infoframe{border-style:solid;border-color:rgb(8,7,12);border-width:2px 0px 0px 0px;font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_pInfoWidget = new BrowseInfoWidget(m_pInfoFrame);
    // The pane's own shrink signal and the arrow button below end in the same outgoing signal, so
    // a receiver needs one handler for both.
    connect(m_pInfoWidget, &BrowseInfoWidget::signal_downShrink, this, &MainBrowseWidget::signal_downShrink);
    connect(m_pInfoWidget, &BrowseInfoWidget::signals_testScreen, this, &MainBrowseWidget::signals_testScreen);
    m_pDownBtn = new QToolButton(m_pInfoFrame);
    m_pDownBtn->setFixedSize(16, 29);
    m_pDownBtn->setStyleSheet(arrowStyle(QStringLiteral("down"), true));
    connect(m_pDownBtn, &QToolButton::clicked, this, &MainBrowseWidget::signal_downShrink);
    auto *infoLayout = new QVBoxLayout(m_pInfoFrame);
    infoLayout->setSpacing(0);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    auto *downRow = new QHBoxLayout;
    downRow->addStretch();
    downRow->addWidget(m_pDownBtn);
    infoLayout->addLayout(downRow);
    infoLayout->addWidget(m_pInfoWidget);
    infoLayout->addStretch();

    // Version notice.
    m_pTipFrame = new QFrame(this);
    m_pTipFrame->setObjectName(QStringLiteral("tipFrame"));
    m_pTipFrame->setStyleSheet(QStringLiteral(
        "color:rgb(240, 70, 70);font-family: " UI_FONT_CSS_FAMILIES ";background-color:rgb(48,50,56);font-size:20px;"));
    m_pNoticeLabel = new QLabel(m_pTipFrame);
    m_pVersionLabel = new QLabel(m_pTipFrame);
    m_pLinkLabel = new QLabel(m_pTipFrame);
    m_pLinkLabel->setFixedHeight(m_iLinkHeight);
    m_pLinkLabel->setAlignment(Qt::AlignTop);
    m_pLinkLabel->setTextFormat(Qt::RichText);
    // QLabel does not open links itself by default, so the href is just a token and a click ends
    // in slot_updateVerSion().
    connect(m_pLinkLabel, &QLabel::linkActivated, this, &MainBrowseWidget::slot_updateVerSion);
    // Below the notice, when no description fits: what to add and where.
    m_pDescriptionLabel = new QLabel(m_pTipFrame);
    m_pDescriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_pDescriptionLabel->setWordWrap(true);
    m_pDescriptionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Selecting with the mouse lets the user copy the text.
    m_pDescriptionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pDescriptionLabel->hide();
    auto *tipRow = new QHBoxLayout;
    tipRow->setSpacing(0);
    tipRow->setContentsMargins(0, 0, 0, 0);
    tipRow->addStretch();
    tipRow->addWidget(m_pNoticeLabel);
    tipRow->addWidget(m_pVersionLabel);
    tipRow->addSpacing(24);
    tipRow->addWidget(m_pLinkLabel);
    tipRow->addStretch();
    auto *tipLayout = new QVBoxLayout(m_pTipFrame);
    tipLayout->setSpacing(12);
    tipLayout->setContentsMargins(24, 0, 24, 0);
    tipLayout->addStretch();
    tipLayout->addLayout(tipRow);
    // It shares the free height with the stretches: the height a wrapped
    // label asks for can fall a pixel short of its last line.
    tipLayout->addWidget(m_pDescriptionLabel, 1);
    tipLayout->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pDeviceFrame);
    auto *centre = new QVBoxLayout;
    centre->setSpacing(0);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_pViewWidget);
    centre->addWidget(m_pInfoFrame);
    layout->addLayout(centre);
    layout->addWidget(m_pPropertyFrame);
    // The notice shares the row with the centre and the properties. slot_versionError() shows one
    // side and hides the other, while the device list stays in view.
    layout->addWidget(m_pTipFrame);

    connect(m_pViewWidget, &BrowseViewWidget::sigShowPutOutProperty, m_pPropertyWidget,
            &BrowsePropertyWidget::slot_SetShowPutOutPropertyTab);
    connect(m_pPropertyWidget, &BrowsePropertyWidget::sig_SetShowPipViewTab, m_pViewWidget,
            &BrowseViewWidget::slot_SetShowPipTab);
    // Qt calls direct connections in the order they were made, so a device change leaves through
    // this widget's signal first and then reaches the information, property and view panes.
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, this, &MainBrowseWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, m_pInfoWidget,
            &BrowseInfoWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, m_pPropertyWidget,
            &BrowsePropertyWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChange, m_pViewWidget,
            &BrowseViewWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &BrowseDeviceWidget::sigCurrentDeviceChangeFailed, this,
            &MainBrowseWidget::sigCurrentDeviceChangeFailed);
    m_pNoticeLabel->setText(tr("当前程序版本不匹配，请升级至"));
    setLinkText();
    // Stays hidden until slot_versionError() reports a device that is not OK.
    m_pTipFrame->hide();
}

void MainBrowseWidget::setLinkText()
{
    m_pLinkLabel->setText(QStringLiteral("<a href='upgrade' style='color:rgb(66,145,240);font-family:" UI_FONT_CSS_FAMILIES ";"
                                         "font-size:20px;margin-right:50px;'>%1</a>")
                              .arg(tr("升级")));
    // As high as the link's own 20 px line is drawn, at least the usual 25 px.
    m_pLinkLabel->ensurePolished();
    // Polishing comes first because it applies the style sheet's font, which sizeHint() depends
    // on. With the usual 25 px, a hint of 28 gives 28 and a hint of 22 is raised to 25.
    m_pLinkLabel->setFixedHeight(qMax(m_iLinkHeight, m_pLinkLabel->sizeHint().height()));
}

void MainBrowseWidget::loadDevicesDatasFromHardware(DeviceModelMap &model, bool standAlone)
{
    m_model = model;
    m_bStandAlone = standAlone;
    // The flag goes in before the signal below, so the list knows the mode by the time it handles
    // the new model.
    if (m_pDeviceWidget)
        m_pDeviceWidget->initSelfFlag(standAlone);
    emit sigUpdateDeviceChange(m_model);
}

void MainBrowseWidget::setDeviceBaseInfo(const QStringList &names)
{
    if (m_pDeviceWidget)
        m_pDeviceWidget->setDeviceBaseInfo(names);
}

void MainBrowseWidget::addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    if (m_pDeviceWidget)
        m_pDeviceWidget->addDeviceBaseInfo(devices);
}

void MainBrowseWidget::addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    if (m_pDeviceWidget)
        m_pDeviceWidget->addOffLineDeviceBaseInfo(devices);
}

void MainBrowseWidget::deviceCurRefresh(DeviceSendCardAssociateBase *selection)
{
    if (m_pDeviceWidget)
        m_pDeviceWidget->deviceCurRefresh(selection);
}

void MainBrowseWidget::updateWidgetUI()
{
    if (!m_pDeviceWidget)
        return;
    m_pDeviceWidget->updateWidgetUI();
    m_pInfoWidget->updateWidgetUI();
    m_pPropertyWidget->updateWidgetUI();
}

void MainBrowseWidget::updateLanuage(const QString &language)
{
    if (!m_pDeviceWidget)
        return;
    m_pViewWidget->updateLanguage();
    m_pDeviceWidget->updateLanguage(language);
    m_pInfoWidget->updateLanguage();
    m_pPropertyWidget->updateLanguage();
    // tr() is evaluated when a text is set, so texts already on the labels have to be set again.
    setLinkText();
    m_pNoticeLabel->setText(tr("当前程序版本不匹配，请升级至"));
    // Replays the last report, which rebuilds the notice, the version and the description in the
    // new language.
    slot_versionError(m_listVersion, m_bDeviceOK);
}

// For the device and information panes, hiding removes the content, shrinks the frame to a strip
// that still holds the arrow, and turns the arrow to the way the pane would open. The flags set
// here are what rebuildUISelf() sizes those two frames by.
void MainBrowseWidget::setHide(enum_Widget widget, bool hide)
{
    if (!m_pDeviceWidget)
        return;
    switch (widget) {
    case Widget_Device:
        m_pDeviceWidget->setVisible(!hide);
        m_pDeviceFrame->setFixedWidth(hide ? 18 : 340);
        m_pLeftBtn->setStyleSheet(arrowStyle(hide ? QStringLiteral("right") : QStringLiteral("left"), false));
        m_bLeftHidden = hide;
        break;
    case Widget_Info:
        m_pInfoWidget->setVisible(!hide);
        m_pInfoFrame->setFixedHeight(hide ? 30 : 240);
        m_pDownBtn->setStyleSheet(arrowStyle(hide ? QStringLiteral("up") : QStringLiteral("down"), true));
        m_bInfoHidden = hide;
        break;
    case Widget_Property:
        // The hide argument plays no part here: this branch reopens the pane, and
        // slot_rightShrinkBtnShow() is what collapses it.
        m_pPropertyWidget->show();
        m_pRightBtn->hide();
        m_pPropertyFrame->setFixedWidth(400);
        break;
    }
}

void MainBrowseWidget::slot_rightShrinkBtnShow()
{
    m_pRightBtn->show();
    m_pPropertyWidget->hide();
    // As wide as the arrow button, which is all that remains visible of the pane.
    m_pPropertyFrame->setFixedWidth(16);
}

// Switches between the working panes and the notice, then writes the notice texts. The versions
// come as an argument but the reason is read from m_eGap, so setNotice() has to be called first
// when the reason changes. The children from build() must exist.
void MainBrowseWidget::slot_versionError(const QList<qreal> &lsVersion, bool bDeviceOK)
{
    m_pViewWidget->setVisible(bDeviceOK);
    m_pInfoFrame->setVisible(bDeviceOK);
    m_pPropertyFrame->setVisible(bDeviceOK);
    m_pTipFrame->setVisible(!bDeviceOK);
    m_bDeviceOK = bDeviceOK;
    // updateLanuage() passes this very member as lsVersion, so nothing may empty m_listVersion
    // before the loop below has read it.
    m_listVersion = lsVersion;
    QString text;
    // The 'g' format drops trailing zeros: 2.5 gives V2.5 and 2.0 gives V2, each followed by the
    // translated ending. An empty list leaves the text empty, and the version label is hidden.
    for (qreal version : lsVersion)
        text += QStringLiteral("V") + QString::number(version, 'g', 6) + tr("或以上版本。");
    m_pVersionLabel->setText(text);
    m_pVersionLabel->setVisible(!text.isEmpty());

    // Each reason its own notice; the upgrade only where it helps.
    using Gap = DeviceSendCardParas::DescriptionGap;
    QString notice;
    QString details;
    bool upgrade = false;
    switch (m_eGap) {
    case Gap::None:
    // Both reasons share the upgrade notice, but VersionBelow also fills in details from the model
    // and version kept by setNotice().
    case Gap::VersionBelow:
        notice = tr("当前程序版本不匹配，请升级至");
        upgrade = true;
        if (m_eGap == Gap::VersionBelow)
            details = DescriptionHint::versionBelowText(m_iUndescribedModel, m_strUndescribedVersion, m_dUpgradeTo);
        break;
    case Gap::VersionDiffers:
        notice = tr("同一端口各设备的程序版本不一致，请把它们升级到同一版本。");
        upgrade = true;
        break;
    // From here on upgrade stays false, which hides the link.
    case Gap::NoModel:
        notice = tr("没有该型号的设备描述文件。");
        details = DescriptionHint::text(m_iUndescribedModel, m_strUndescribedVersion);
        break;
    case Gap::NoProgramList:
        notice = tr("该型号的设备描述文件没有程序列表。");
        details = DescriptionHint::noProgramListText(m_iUndescribedModel, m_strUndescribedVersion,
                                                     m_strDescriptionName);
        break;
    }
    m_pNoticeLabel->setText(notice);
    m_pLinkLabel->setVisible(upgrade);
    // A description needs both a device that is not OK and a text. In the other cases the label is
    // emptied as well as hidden, so an earlier reason does not linger in it.
    const bool described = !bDeviceOK && !details.isEmpty();
    m_pDescriptionLabel->setText(described ? details : QString());
    m_pDescriptionLabel->setVisible(described);
}

// Just records the reason and its data; the page changes at the next slot_versionError().
void MainBrowseWidget::setNotice(DeviceSendCardParas::DescriptionGap gap, int model, const QString &version,
                                 const QString &name, double upgradeTo)
{
    m_eGap = gap;
    m_iUndescribedModel = model;
    m_strUndescribedVersion = version;
    m_strDescriptionName = name;
    m_dUpgradeTo = upgradeTo;
}

// Ends in the same signal as the property pane's update request, so receivers treat both alike.
void MainBrowseWidget::slot_updateVerSion(const QString &)
{
    emit signal_firmWareUpdate();
}

// Fixes the frame sizes from the current width(), height() and hidden flags, so they hold for that
// size until the next call. At 1200 px wide with both side panes open, the information pane gets
// 1200 - 340 - 400 = 460 px and the notice, which covers centre and right together, gets 860 px.
void MainBrowseWidget::rebuildUISelf()
{
    const int left = m_bLeftHidden ? 16 : 340;
    const int right = m_bRightHidden ? 16 : 400;
    m_pDeviceFrame->setFixedSize(left, height());
    m_pPropertyFrame->setFixedSize(right, height());
    m_pInfoFrame->setFixedSize(width() - left - right, m_bInfoHidden ? 30 : 240);
    m_pTipFrame->setFixedSize(width() - left, height());
    // 30 plus 210 is the open information pane's 240 px, so at a height of 900 the logged view
    // height is 660, or 870 with that pane collapsed.
    qCDebug(lcTovel) << "WView =" << m_pInfoFrame->width() << ", HView =" << height() - 30 - (m_bInfoHidden ? 0 : 210);
}

} // namespace Tovel
