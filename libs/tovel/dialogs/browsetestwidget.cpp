/*
 * Lets the user pick a self-test picture and its parameters and send them to a controller. Two
 * families are served: one with categories, pictures and up to three parameters taken from the
 * model's SelfTestCfg, the other with a fixed picture list. initData stores the parameter objects,
 * initUI arranges the dialog for the family and updateUI loads the stored values. m_pictures runs
 * parallel to the picture list, so the chosen index leads to the value that slot_confirmBtnClicked
 * sends.
 */
#include "browsetestwidget.h"

#include "controlsutil.h"
#include "propertyhelpers.h"

#include "devicesendcardparas.h"
#include "ideviceadapter.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace Tovel {

namespace {
const char *const ImageFolder = ":/resource/image/testScreen/";

ToolDialogFrame::Look testLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(450, 400);
    look.titleBand = 40;
    // 400 - 40 - 65 - 4 = 291 px: the height less the title and button bands and 4 px to spare.
    look.contentBand = 400 - 40 - 65 - 4;
    look.buttonBand = 65;
    look.drag = DialogDrag::Position;
    look.repaintOnMove = true;
    return look;
}

QString image(const char *name)
{
    return QLatin1String(ImageFolder) + QLatin1String(name);
}
} // namespace

// Sets slider and spin box together. Both are blocked because each is set here directly and need
// not update the other. A value outside the row's range is clamped by both controls alike.
void BrowseTestWidget::Row::setValue(int value) const
{
    const QSignalBlocker b1(slider);
    const QSignalBlocker b2(spin);
    slider->setValue(value);
    spin->setValue(value);
}

void BrowseTestWidget::Row::setVisible(bool on) const
{
    label->setVisible(on);
    slider->setVisible(on);
    spin->setVisible(on);
}

// Lists a category if the model supports at least one of its pictures. The flags tested are the
// same ones that pictures() uses for that category, so a listed category never leads to an empty
// picture list; a new picture has to be added in both places. The number of a category is stored
// as item data and later passed to setExactPattern.
QList<QPair<int, QString>> BrowseTestWidget::categories(const SelfTestCfg *c)
{
    QList<QPair<int, QString>> out;
    if (!c)
        return out;
    if (c->IsSupportBlack || c->IsSupportRed || c->IsSupportGreen || c->IsSupportBlue || c->IsSupportWhite
        || c->IsSupportMorecolor_H || c->IsSupportMorecolor_V || c->IsSupportBlack_white)
        out.append({0, tr("纯色")});
    if (c->IsSupportRedgradient_H || c->IsSupportGreengradient_H || c->IsSupportBluegradient_H
        || c->IsSupportWhitegradient_H || c->IsSupportRedgradient_V || c->IsSupportGreengradient_V
        || c->IsSupportBluegradient_V || c->IsSupportWhitegradient_V)
        out.append({1, tr("渐变")});
    if (c->IsSupportLine_H || c->IsSupportLine_V || c->IsSupportSlash_L || c->IsSupportSlash_R || c->IsSupportGrid
        || c->IsSupportGridoblique)
        out.append({2, tr("网格")});
    if (c->IsSupportlock)
        out.append({3, tr("定位")});
    return out;
}

// Filters the full table by category and by the model's flags. The captions are translated on each
// call, which is why a language change calls this again.
QList<BrowseTestWidget::Pattern> BrowseTestWidget::pictures(const SelfTestCfg *c, int category)
{
    struct Entry
    {
        int category;
        int value;
        const char *image;
        QString caption;
        bool on;
    };
    if (!c)
        return {};
    // The horizontal lines follow IsSupportLine_V and the vertical ones
    // IsSupportLine_H, as the models' files mean them.
    const Entry all[] = {
        {0, 0, "black.png", tr("黑色"), c->IsSupportBlack},
        {0, 1, "red.png", tr("红色"), c->IsSupportRed},
        {0, 2, "green.png", tr("绿色"), c->IsSupportGreen},
        {0, 3, "blue.png", tr("蓝色"), c->IsSupportBlue},
        {0, 4, "white.png", tr("白色"), c->IsSupportWhite},
        {0, 5, "ver.png", tr("竖条"), c->IsSupportMorecolor_V},
        {0, 6, "hol.png", tr("横条"), c->IsSupportMorecolor_H},
        {0, 7, "grid.png", tr("棋盘"), c->IsSupportBlack_white},
        {1, 100, "hRed.png", tr("水平红色渐变"), c->IsSupportRedgradient_H},
        {1, 101, "hGreen.png", tr("水平绿色渐变"), c->IsSupportGreengradient_H},
        {1, 102, "hBlue.png", tr("水平蓝色渐变"), c->IsSupportBluegradient_H},
        {1, 103, "hWhite.png", tr("水平白色渐变"), c->IsSupportWhitegradient_H},
        {1, 104, "vRed.png", tr("垂直红色渐变"), c->IsSupportRedgradient_V},
        {1, 105, "vGreen.png", tr("垂直绿色渐变"), c->IsSupportGreengradient_V},
        {1, 106, "vBlue.png", tr("垂直蓝色渐变"), c->IsSupportBluegradient_V},
        {1, 107, "vWhite.png", tr("垂直白色渐变"), c->IsSupportWhitegradient_V},
        {2, 200, "hLine.png", tr("白色横线"), c->IsSupportLine_V},
        {2, 201, "vLine.png", tr("白色竖线"), c->IsSupportLine_H},
        {2, 202, "lLine.png", tr("白色左斜"), c->IsSupportSlash_L},
        {2, 203, "rLine.png", tr("白色右斜"), c->IsSupportSlash_R},
        {2, 204, "vhLine.png", tr("横竖线交叉"), c->IsSupportGrid},
        {2, 205, "lrLine.png", tr("左斜右斜交叉"), c->IsSupportGridoblique},
        {3, 300, "map.png", tr("定位"), c->IsSupportlock},
    };
    // Table order is kept but unsupported entries leave no gap. With just IsSupportLine_V and
    // IsSupportGrid set, category 2 gives the values 200 and 204 at indexes 0 and 1, so an index
    // must never be taken for a value.
    QList<Pattern> out;
    for (const Entry &entry : all) {
        if (entry.category == category && entry.on)
            out.append({entry.value, image(entry.image), entry.caption});
    }
    return out;
}

// Fixed list for models without the 0220 address. The values do not follow the indexes: they start
// at 2 and jump from 10 to 16, so 16 sits at index 9.
QList<BrowseTestWidget::Pattern> BrowseTestWidget::otherPatterns()
{
    return {{2, image("red.png"), tr("红色")},          {3, image("green.png"), tr("绿色")},
            {4, image("blue.png"), tr("蓝色")},         {5, image("white.png"), tr("白色")},
            {6, image("horizontal.png"), tr("横线")},   {7, image("vertical.png"), tr("竖线")},
            {8, image("obliqueline.png"), tr("斜扫")},  {9, image("256gray.png"), tr("256灰度")},
            {10, image("aging.png"), tr("老化")},       {16, image("logo.png"), tr("预存画面显示")}};
}

BrowseTestWidget::BrowseTestWidget(QWidget *parent) : ToolDialogFrame(testLook(), parent)
{
    QWidget *band = contentBand();
    m_pCategoryLabel = new LabelEx(band);
    m_pCategory = new QComboBox(band);
    m_pCategory->setFixedSize(230, 30);
    // The style is given a parent because setStyle leaves ownership with the caller. A null result
    // keeps the default style.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_pCategory);
        m_pCategory->setStyle(style);
    }
    m_pCategory->setObjectName(QStringLiteral("ComBoxInMac"));
    m_pCategory->setView(new QListView(m_pCategory));
    m_pCategory->setStyleSheet(sharedStyle());
    m_pPictureLabel = new LabelEx(band);
    m_pPicture = new ComboBoxEx(band);
    m_pPicture->setFixedSize(230, 30);
    // The closed list names the chosen picture beside its image.
    m_pPicture->setIsDrawText(true);
    // The casts give the braced list one element type, as the two boxes are of different classes.
    // The views must be final by now, since the name and style go to the scroll bar of the current
    // view.
    for (QComboBox *box : {m_pCategory, static_cast<QComboBox *>(m_pPicture)}) {
        box->view()->verticalScrollBar()->setObjectName(QStringLiteral("ComBoboxScrollBar"));
        box->view()->verticalScrollBar()->setStyleSheet(sharedStyle());
    }
    auto *layout = new QVBoxLayout(band);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 0);
    for (auto pair : {qMakePair(m_pCategoryLabel, static_cast<QComboBox *>(m_pCategory)),
                      qMakePair(m_pPictureLabel, static_cast<QComboBox *>(m_pPicture))}) {
        pair.first->setFixedWidth(110);
        pair.first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(pair.first);
        row->addWidget(pair.second);
        row->addStretch();
        layout->addLayout(row);
    }
    m_pParamHeading = new QLabel(band);
    // At least 120 px; the whole heading where its language needs more.
    m_pParamHeading->setMinimumWidth(120);
    m_pResetBtn = new PushButtonEx(band);
    m_pResetBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pResetBtn->setFixedSize(70, 30);
    m_pResetBtn->setStyleSheet(sharedStyle());
    auto *heading = new QHBoxLayout;
    heading->addWidget(m_pParamHeading);
    heading->addStretch();
    heading->addWidget(m_pResetBtn);
    layout->addLayout(heading);
    m_pParamBox = new QFrame(band);
    m_pParamBox->setStyleSheet(QStringLiteral("background:rgb(56,58,63);"));
    auto *box = new QVBoxLayout(m_pParamBox);
    box->setContentsMargins(50, 5, 50, 5);
    // Upper limits for brightness, spacing and speed, in the order of m_rows. Slider and spin box
    // of a row share the limit, so either can show what the other holds.
    const int maxima[3] = {3, 7, 3};
    for (int i = 0; i < 3; ++i) {
        Row &row = m_rows[i];
        row.label = new LabelEx(m_pParamBox);
        row.label->setFixedWidth(65);
        row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.slider = new SliderEx(m_pParamBox);
        row.slider->setOrientation(Qt::Horizontal);
        row.slider->setFixedWidth(160);
        row.slider->setRange(0, maxima[i]);
        row.spin = new SpinBoxEx(m_pParamBox);
        row.spin->setFixedSize(60, 20);
        row.spin->setRange(0, maxima[i]);
        auto *line = new QHBoxLayout;
        line->addWidget(row.label);
        line->addWidget(row.slider);
        line->addWidget(row.spin);
        line->addStretch();
        box->addLayout(line);
        SpinBoxEx *spin = row.spin;
        SliderEx *slider = row.slider;
        // Slider and spin box follow each other. The receiver is blocked while it is set, so the
        // change is not echoed back to the sender.
        connect(slider, &QSlider::valueChanged, spin, [spin](int v) {
            const QSignalBlocker block(spin);
            spin->setValue(v);
        });
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), slider, [slider](int v) {
            const QSignalBlocker block(slider);
            slider->setValue(v);
        });
    }
    layout->addWidget(m_pParamBox);
    layout->addStretch();

    m_pNormalBtn = new PushButtonEx(buttonBand());
    m_pNormalBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_pNormalBtn->setFixedSize(70, 30);
    m_pNormalBtn->setStyleSheet(sharedStyle());
    // Index 1 puts the button second in the frame's button row. If that band had no QHBoxLayout
    // the cast would give null and the button would stay outside any layout.
    if (auto *buttons = qobject_cast<QHBoxLayout *>(buttonBand()->layout()))
        buttons->insertWidget(1, m_pNormalBtn);

    connect(m_pResetBtn, &PushButtonEx::clicked, this, &BrowseTestWidget::slot_resetSelfTestPara);
    connect(m_pNormalBtn, &PushButtonEx::clicked, this, &BrowseTestWidget::slot_normalBtnClicked);
    connect(confirmButton(), &PushButtonEx::clicked, this, &BrowseTestWidget::slot_confirmBtnClicked);
    connect(m_pCategory, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BrowseTestWidget::slot_currentIndexChanged);
    // Nothing can be sent or reset before initData has supplied the parameter objects.
    confirmButton()->setEnabled(false);
    m_pNormalBtn->setEnabled(false);
    updateLanguage();
}

// Selects between the two families. Without a capability it answers false, so callers that depend
// on the family check m_pCapability first.
bool BrowseTestWidget::trFamily() const
{
    return m_pCapability && m_pCapability->IsSupport0220Address;
}

bool BrowseTestWidget::canWrite() const
{
    // Without a picture in the list there is no pattern the user chose.
    if (m_pPicture->count() == 0)
        return false;
    // The two families write to different objects, so the one that counts is the one
    // slot_confirmBtnClicked will use.
    return trFamily() ? !m_pSelfTest.isNull() : !m_pOther.isNull();
}

// A null argument drops the pointers to the former controller, and the slots then do nothing
// because they test them again.
void BrowseTestWidget::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    if (!capability || !paras) {
        m_pCapability = nullptr;
        m_pSelfTest = nullptr;
        m_pOther = nullptr;
        m_pControl = nullptr;
        return;
    }
    m_pCapability = capability;
    m_pSelfTest = paras->m_pSelfTestParas;
    m_pOther = paras->m_pSelfTestParasOther;
    m_pControl = paras->m_pControlParas;
    m_pNormalBtn->setEnabled(!m_pControl.isNull());
    // initUI comes first: it builds m_categories or m_pictures, which updateUI searches for the
    // stored choice.
    initUI();
    updateUI();
    // An offline set has no self-test groups: nothing to send then.
    confirmButton()->setEnabled(canWrite());
}

// Shows the given pictures and selects the first. The caller passes the same entries as
// m_pictures, in the same order, whenever the list is not empty.
void BrowseTestWidget::fillPictures(const QList<Pattern> &list)
{
    m_pPicture->clear();
    for (const Pattern &pattern : list)
        m_pPicture->addImageItem(pattern.image, pattern.caption);
    // On an empty list this leaves the index at -1 and canWrite() false, which disables the
    // confirm button.
    m_pPicture->setCurrentIndex(0);
    confirmButton()->setEnabled(canWrite());
}

// Arranges the dialog for the family. In the category family the pictures are not filled here,
// since they depend on the category that updateUI selects.
void BrowseTestWidget::initUI()
{
    if (!m_pCapability)
        return;
    const SelfTestCfg *c = m_pCapability->m_selfTestCfg;
    if (trFamily()) {
        m_categories = categories(c);
        m_pCategoryLabel->show();
        m_pCategory->show();
        m_rows[0].setVisible(c->IsSupportBrighting);
        m_rows[1].setVisible(c->IsSupportSpacing);
        m_rows[2].setVisible(c->IsSupportSpeed);
        // Heading, reset button and box go together: they are shown as soon as one of the three
        // parameters is supported.
        const bool any = c->IsSupportBrighting || c->IsSupportSpacing || c->IsSupportSpeed;
        m_pParamHeading->setVisible(any);
        m_pResetBtn->setVisible(any);
        m_pParamBox->setVisible(any);
        setFixedSize(450, 400);
    } else {
        m_pCategoryLabel->hide();
        m_pCategory->hide();
        m_pParamHeading->hide();
        m_pResetBtn->hide();
        m_pParamBox->hide();
        for (const Row &row : m_rows)
            row.setVisible(false);
        m_pictures = otherPatterns();
        fillPictures(m_pictures);
        // 100 px shorter than for the other family, as the category line and the parameters are
        // hidden.
        setFixedSize(450, 300);
    }
}

void BrowseTestWidget::updateUI()
{
    if (!m_pCapability)
        return;
    if (trFamily()) {
        {
            // clear(), addItem() and setCurrentIndex() move the index, and each move would refill
            // the pictures through slot_currentIndexChanged. The block ends with this scope, and
            // the single refill follows by an explicit call.
            const QSignalBlocker block(m_pCategory);
            m_pCategory->clear();
            for (const auto &entry : qAsConst(m_categories))
                m_pCategory->addItem(entry.second, entry.first);
            if (m_pSelfTest) {
                const int index = m_pCategory->findData(m_pSelfTest->getExactPattern());
                // findData gives -1 for a stored category the model does not offer; qMax turns
                // that into the first entry.
                m_pCategory->setCurrentIndex(qMax(0, index));
            }
        }
        changeTestScreenCombbContent(m_pCategory->currentIndex());
        if (m_pSelfTest) {
            m_rows[0].setValue(m_pSelfTest->getBrightness());
            m_rows[1].setValue(m_pSelfTest->getInterval());
            m_rows[2].setValue(m_pSelfTest->getSpeed());
        }
        return;
    }
    if (!m_pOther)
        return;
    const int stored = m_pOther->getExactPattern();
    // 255 is handled as no stored pattern, so the first picture is preselected. The confirm slot
    // uses the same number when it has no valid picture.
    if (stored == 255) {
        m_pPicture->setCurrentIndex(0);
        return;
    }
    // Search by value, not by index: a stored 5 selects index 3. A value that is not listed leaves
    // the selection as it is.
    for (int i = 0; i < m_pictures.size(); ++i) {
        if (m_pictures.at(i).value == stored)
            m_pPicture->setCurrentIndex(i);
    }
}

// Reloads the pictures for the category at this index. The category comes from the item data,
// because unsupported categories are left out and shift the indexes: if a model offers just 0 and
// 3, index 1 means category 3. With index -1 the picture list is emptied, so nothing can be sent.
void BrowseTestWidget::changeTestScreenCombbContent(int index)
{
    if (!m_pCapability)
        return;
    const int category = index >= 0 ? m_pCategory->itemData(index).toInt() : 0;
    m_pictures = pictures(m_pCapability->m_selfTestCfg, category);
    fillPictures(index >= 0 ? m_pictures : QList<Pattern>());
}

void BrowseTestWidget::slot_currentIndexChanged(int index)
{
    // The box reports -1 when it becomes empty; there is no category to load then.
    if (index >= 0)
        changeTestScreenCombbContent(index);
}

// Puts the model's default values into the controls. They reach the controller only on confirm.
void BrowseTestWidget::slot_resetSelfTestPara()
{
    if (!m_pCapability)
        return;
    const SelfTestCfg *c = m_pCapability->m_selfTestCfg;
    m_rows[0].setValue(c->Brightness);
    m_rows[1].setValue(c->Spacing);
    m_rows[2].setValue(c->Speed);
}

// Works at once and independently of the chosen picture, so it does not need canWrite().
void BrowseTestWidget::slot_normalBtnClicked()
{
    if (m_pControl)
        m_pControl->setDisplayControl(enumDisplayControl(0));
}

// Sends the choice to the object of the active family. It does not call accept(), so this slot
// itself leaves the dialog open for another picture.
void BrowseTestWidget::slot_confirmBtnClicked()
{
    if (!m_pCapability || !canWrite())
        return;
    const int picture = m_pPicture->currentIndex();
    if (trFamily()) {
        // The setters and the final apply call are passed on as one unit. The lambda holds the
        // local picture by reference and is therefore valid only while this slot runs. Values are
        // set before apply_selfTestParas so that it finds them complete.
        editUnlessRefused(m_pSelfTest, [&] {
            m_pSelfTest->setExactPattern(enumExactPattern(m_pCategory->currentData().toInt()));
            // The bounds check guards the lookup, as the index comes from the widget and the value
            // from m_pictures.
            if (picture >= 0 && picture < m_pictures.size())
                m_pSelfTest->setPatternType(m_pictures.at(picture).value);
            // Reading the slider is enough, because the spin box of the row is kept at the same
            // value.
            m_pSelfTest->setBrightness(m_rows[0].slider->value());
            m_pSelfTest->setInterval(m_rows[1].slider->value());
            m_pSelfTest->setSpeed(m_rows[2].slider->value());
            m_pSelfTest->apply_selfTestParas();
        });
        return;
    }
    const int pattern = (picture >= 0 && picture < m_pictures.size()) ? m_pictures.at(picture).value : 255;
    editUnlessRefused(m_pOther, [&] {
        m_pOther->setExactPattern(enumPatternType_ColorTROther(pattern));
        m_pOther->apply_selfTestParasOther();
    });
}

// Runs at the end of the constructor and again on a language change. In the constructor there is
// no capability yet, so the part that retranslates the lists is skipped.
void BrowseTestWidget::updateLanguage()
{
    setFrameTexts(tr("自测试"), tr("确定"), tr("取消"));
    const QString normal = tr("正常显示");
    m_pNormalBtn->setFixedWidth(Controls::buttonWidthFor(m_pNormalBtn, normal, 70));
    m_pNormalBtn->setText(normal);
    const QStringList captions{tr("测试类型"), tr("测试画面")};
    PropertyUi::fitCaptions({m_pCategoryLabel, m_pPictureLabel}, captions, 110);
    m_pCategoryLabel->setText(captions.at(0));
    m_pPictureLabel->setText(captions.at(1));
    m_pParamHeading->setText(tr("自测参数"));
    m_pResetBtn->setText(tr("重置"));
    // As wide as the language's text needs.
    m_pResetBtn->setFixedWidth(Controls::buttonWidthFor(m_pResetBtn, m_pResetBtn->text(), 70));
    m_pResetBtn->setText(m_pResetBtn->text());
    // Same order as m_rows: brightness, spacing, speed.
    const QStringList rows{tr("亮度"), tr("间距"), tr("速度")};
    PropertyUi::fitCaptions({m_rows[0].label, m_rows[1].label, m_rows[2].label}, rows, 65);
    for (int i = 0; i < 3; ++i)
        m_rows[i].label->setText(rows.at(i));
    if (!m_pCapability)
        return;
    const int category = m_pCategory->currentIndex();
    const int picture = m_pPicture->currentIndex();
    if (trFamily()) {
        m_categories = categories(m_pCapability->m_selfTestCfg);
        // The entries are renamed in place and found by category number, so the selected category
        // survives the change of language.
        const QSignalBlocker block(m_pCategory);
        for (const auto &entry : qAsConst(m_categories)) {
            const int i = m_pCategory->findData(entry.first);
            if (i >= 0)
                m_pCategory->setItemText(i, entry.second);
        }
        // The picture captions are translated when the list is built, so it is built again for the
        // same category.
        changeTestScreenCombbContent(category);
    } else {
        m_pictures = otherPatterns();
        fillPictures(m_pictures);
        // fillPictures has selected index 0, so just a later choice has to be restored. The fixed
        // list keeps its order in every language, which makes the old index still right.
        if (picture > 0 && picture < m_pPicture->count())
            m_pPicture->setCurrentIndex(picture);
    }
}

} // namespace Tovel
