/*
 * Builds a frameless dialog of six help pages, each with an animated picture, a title and a text,
 * and moves between them. The constructor sets the style strings, then builds the widgets and at
 * last selects page 0. The arrows, the next-step button and the page dots all end in
 * selectCurPageBtn(), the one place that changes what is shown. The close button takes another
 * path: it reports the check box and then closes the dialog.
 */
#include "hotbackupguiderwidget.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "hotbackuptypes.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kPages = 6;
const QString kGifDir = QStringLiteral(":/Resource/Image/backUpgif/");
// Indexed by page number, so the order has to match the cases of pageTitle() and pageText(): page
// 5 plays backSwitch.gif and gets its title and text from their default branches.
const char *const kMovies[kPages] = {"addDevice.gif", "backInner.gif", "backSinglePort.gif",
                                     "backOuter.gif", "backOuterForSinglePort.gif", "backSwitch.gif"};

QString arrowStyle(const QString &base)
{
    // One arg() call fills every %1 and %2: leftArrow gives leftArrow.png, leftArrow_hover.png and
    // leftArrow_pressed.png. A disabled arrow keeps the plain picture.
    return QStringLiteral("QToolButton{border-image:url(%1%2.png);}QToolButton:disabled{border-image:url(%1%2.png);}"
                          "QToolButton:hover{border-image:url(%1%2_hover.png);}"
                          "QToolButton:pressed{border-image:url(%1%2_pressed.png);}")
        .arg(kGifDir, base);
}
} // namespace

HotBackUpGuiderWidget::HotBackUpGuiderWidget(QWidget *parent) : QDialog(parent)
{
    HotBackup::initResources();
    m_checkStyle = readStyleSheet(QStringLiteral(":/qss/hotbackup.css"));
    m_selectedStyle = QStringLiteral("QToolButton{border-image:url(:/Resource/Image/backUpgif/ecilipse_selected.png);}");
    m_normalStyle = QStringLiteral("QToolButton{border-image:url(:/Resource/Image/backUpgif/ecilipse_normal.png);}");
    // The style strings have to be set by now, as buildUI() hands them to the widgets it creates;
    // selectCurPageBtn() in turn uses those widgets without a null check.
    initUI();
    buildUI();
    selectCurPageBtn(0);
}

void HotBackUpGuiderWidget::initUI()
{
    setMinimumSize(940, 660);
    resize(940, 660);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    // Where the background picture of the inner frame is transparent, what lies behind the window
    // shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(230,230,230);border-radius:5px;"));
}

void HotBackUpGuiderWidget::buildUI()
{
    m_guiderFrame = new QFrame(this);
    m_guiderFrame->setObjectName(QStringLiteral("guiderFrame"));
    m_guiderFrame->setFrameShape(QFrame::NoFrame);
    // The object name in the selector keeps the picture on this frame; without it the child
    // widgets would get the border image too.
    m_guiderFrame->setStyleSheet(
        QStringLiteral("#guiderFrame{border-image:url(:/Resource/Image/backUpgif/BK.png);}"));
    m_contentFrame = new QFrame(m_guiderFrame);
    m_contentFrame->setObjectName(QStringLiteral("contentShowFrame"));
    auto *outer = new QVBoxLayout(m_guiderFrame);
    outer->setContentsMargins(0, 15, 0, 0);
    outer->addWidget(m_contentFrame);
    auto *stack = new QVBoxLayout(m_contentFrame);
    stack->setSpacing(0);
    stack->setContentsMargins(0, 0, 0, 0);
    // Picture and tip frame are fixed at 420 and 75, so the text frame gets what is left: at the
    // starting height of 660, less the top margin of 15, that is 150.
    stack->addWidget(buidPictureViewFrame());
    stack->addWidget(buildTextFrame());
    stack->addWidget(buildTipFrame());
    auto *own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_guiderFrame);
}

QFrame *HotBackUpGuiderWidget::buidPictureViewFrame()
{
    m_pictureFrame = new QFrame(this);
    m_pictureFrame->setFixedHeight(420);
    m_movieLabel = new QLabel(m_pictureFrame);
    // One movie serves the six pages; it gets its file and its label in selectCurPageBtn(), so
    // nothing plays before a page is selected.
    m_movie = new QMovie(this);
    auto *row = new QHBoxLayout(m_pictureFrame);
    row->addStretch();
    row->addWidget(m_movieLabel);
    row->addStretch();
    return m_pictureFrame;
}

QFrame *HotBackUpGuiderWidget::buildTextFrame()
{
    m_textFrame = new QFrame(this);
    m_preBtn = new QToolButton(m_textFrame);
    m_preBtn->setFixedSize(36, 36);
    m_preBtn->setToolTip(tr("上一张"));
    m_preBtn->setStyleSheet(arrowStyle(QStringLiteral("leftArrow")));
    m_preBtn->hide();
    connect(m_preBtn, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_prePage);
    m_nextBtn = new QToolButton(m_textFrame);
    m_nextBtn->setFixedSize(36, 36);
    m_nextBtn->setToolTip(tr("下一张"));
    m_nextBtn->setStyleSheet(arrowStyle(QStringLiteral("rightArrow")));
    connect(m_nextBtn, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_nextPage);
    m_titleLabel = new QLabel(m_textFrame);
    m_titleLabel->setFixedHeight(60);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";font-size:18px;color:rgb(230,112,7);font-weight:bold;"));
    m_textLabel = new QLabel(m_textFrame);
    m_textLabel->setWordWrap(true);
    m_textLabel->setStyleSheet(QStringLiteral(
        "font-family: " UI_FONT_CSS_FAMILIES ";font-size:16px;color:rgb(102,102,102);font-weight:bold;line-height:10px;"));
    auto *column = new QVBoxLayout;
    column->addWidget(m_titleLabel);
    column->addWidget(m_textLabel);
    m_textLayout = new QHBoxLayout(m_textFrame);
    m_textLayout->setSpacing(50);
    m_textLayout->setContentsMargins(70, 0, 70, 0);
    m_textLayout->addWidget(m_preBtn);
    // The stretch of 1 gives the text the spare width. A hidden arrow takes no room in the layout,
    // so at a width of 940 the column has 714 with one arrow (940 - 140 - 36 - 50) and 628 with
    // both.
    m_textLayout->addLayout(column, 1);
    m_textLayout->addWidget(m_nextBtn);
    return m_textFrame;
}

QFrame *HotBackUpGuiderWidget::buildTipFrame()
{
    m_tipFrame = new QFrame(this);
    m_tipFrame->setFixedHeight(75);
    m_check = new CheckBoxEx(m_tipFrame);
    m_check->setStyleSheet(m_checkStyle);
    // As wide as the language's text needs; the box cuts to its width.
    m_check->setFixedWidth(Controls::textWidthFor(m_check, tr("下次不再提示"), 200));
    m_check->setText(tr("下次不再提示"));
    m_check->setChecked(false);
    // The radius of 15 is half the button height of 30, which makes the ends round; change both
    // together.
    const QString buttonStyle = QStringLiteral(
        "QPushButton{background:rgb(48,50,56);border:1px solid rgb(230,112,7);color:rgb(230,230,230);"
        "font-family: " UI_FONT_CSS_FAMILIES ";border-radius:15px;}"
        "QPushButton:hover{border:1px solid rgb(233,127,32);color:white;}"
        "QPushButton:pressed{background:rgb(31,31,31);border:1px solid rgb(226,100,12);color:white;}"
        "QPushButton:disabled{border:1px solid rgb(29,29,32);color:rgb(76,76,76);}");
    m_closeBtn = new QPushButton(tr("关闭"), m_tipFrame);
    m_closeBtn->setFixedSize(80, 30);
    m_closeBtn->setStyleSheet(buttonStyle);
    // Closing goes through this slot so that the state of the check box is reported first.
    connect(m_closeBtn, &QPushButton::clicked, this, &HotBackUpGuiderWidget::slot_tipCheckClicked);
    m_nextStepBtn = new QPushButton(tr("下一步"), m_tipFrame);
    m_nextStepBtn->setFixedSize(80, 30);
    m_nextStepBtn->setStyleSheet(buttonStyle);
    connect(m_nextStepBtn, &QPushButton::clicked, this, &HotBackUpGuiderWidget::slot_nextPage);
    auto *row = new QHBoxLayout(m_tipFrame);
    row->setSpacing(0);
    row->setContentsMargins(70, 0, 70, 5);
    row->addWidget(m_check);
    row->addStretch();
    for (int i = 0; i < kPages; ++i) {
        auto *button = new QToolButton(m_tipFrame);
        button->setFixedSize(10, 10);
        button->setStyleSheet(m_normalStyle);
        // The dots share one slot, which finds the page through the sender's position in
        // m_pageBtns; they must therefore be appended in page order.
        connect(button, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_switchPage);
        m_pageBtns.append(button);
        if (i > 0)
            row->addSpacing(10);
        row->addWidget(button);
    }
    // A stretch on either side of the dots centres them in the room between the check box and the
    // buttons.
    row->addStretch();
    row->addWidget(m_closeBtn);
    // Both are shown on every page but the last: apart, not touching.
    row->addSpacing(12);
    row->addWidget(m_nextStepBtn);
    // Their rounded ends take room from the text: as wide as the language needs.
    for (QPushButton *button : {m_closeBtn, m_nextStepBtn})
        button->setFixedWidth(Controls::buttonWidthFor(button, button->text(), 80));
    return m_tipFrame;
}

QString HotBackUpGuiderWidget::pageTitle(int page) const
{
    switch (page) {
    case 0:
        return tr("添加设备");
    case 1:
        return tr("设备内备份");
    case 2:
        return tr("设备内备份2");
    case 3:
        return tr("设备间备份");
    case 4:
        return tr("设备间备份2");
    // Page 5 and numbers out of range end here; selectCurPageBtn() lets only 0 to 5 through.
    default:
        return tr("切换主从设备状态");
    }
}

QString HotBackUpGuiderWidget::pageText(int page) const
{
    switch (page) {
    case 0:
        return tr("点击左侧设备区设备条，添加至右侧编辑区。");
    case 1:
        return tr("点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。");
    case 2:
        return tr("将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。");
    case 3:
        return tr("将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。");
    case 4:
        return tr("将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。");
    default:
        return tr("点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。");
    }
}

// Brings buttons, movie, texts and dots in step with the given page. It sets m_currentPage itself,
// so callers need not do so first.
void HotBackUpGuiderWidget::selectCurPageBtn(int page)
{
    // Numbers outside 0 to 5 leave the shown page as it is; the check also guards the index into
    // kMovies.
    if (page < 0 || page >= kPages)
        return;
    m_currentPage = page;
    // The guide can be left from every page: it is the way on to the editor.
    m_preBtn->setVisible(page > 0);
    // On page 5 the right arrow and the next-step button disappear, since slot_nextPage() does
    // nothing there.
    m_nextBtn->setVisible(page < kPages - 1);
    m_nextStepBtn->setVisible(page < kPages - 1);
    m_closeBtn->show();
    m_textLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The shared movie is stopped before its file changes, then started on the new file.
    m_movie->stop();
    m_movie->setFileName(kGifDir + QLatin1String(kMovies[page]));
    m_movieLabel->setMovie(m_movie);
    m_movie->start();
    m_titleLabel->setText(pageTitle(page));
    m_textLabel->setText(pageText(page));
    // Styling every dot anew clears the old mark without having to know which page was shown
    // before.
    for (int i = 0; i < m_pageBtns.size(); ++i)
        m_pageBtns.at(i)->setStyleSheet(i == page ? m_selectedStyle : m_normalStyle);
}

void HotBackUpGuiderWidget::slot_prePage()
{
    // The arrow is hidden on page 0, but the slot is public and can be called directly.
    if (m_currentPage <= 0)
        return;
    --m_currentPage;
    selectCurPageBtn(m_currentPage);
}

void HotBackUpGuiderWidget::slot_nextPage()
{
    // Page 5 is the end; there is no wrap to page 0.
    if (m_currentPage >= kPages - 1)
        return;
    ++m_currentPage;
    selectCurPageBtn(m_currentPage);
}

void HotBackUpGuiderWidget::slot_switchPage()
{
    // Works only when a page dot's signal triggers it. On a plain direct call sender() is null, so
    // the cast gives null, indexOf() returns -1 and the page stays.
    const int index = m_pageBtns.indexOf(qobject_cast<QToolButton *>(sender()));
    if (index >= 0)
        selectCurPageBtn(index);
}

void HotBackUpGuiderWidget::slot_tipCheckClicked()
{
    // Emitted before close(), so directly connected receivers run while the dialog is still open.
    emit signal_hotBackUpGuiderVisible(m_check->isChecked());
    close();
}
