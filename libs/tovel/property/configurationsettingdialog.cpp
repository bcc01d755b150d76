/*
 * Lets the user arrange the links of a spliced input and set the size of each sub-picture.
 * setInputCardParas() binds the input, fills both lists and, online, loads the stored rectangles.
 * m_rects keeps a rectangle list for each arrangement key and m_workRects is the copy being
 * edited; the spin box slots change that copy and file it back under m_iCurrentKey, so the key has
 * to change before the boxes are filled. accept() runs layOut() on a further copy and stores the
 * result, or offline just keeps the chosen key.
 */
#include "configurationsettingdialog.h"

#include "propertyhelpers.h"
#include "propertyresources.h"

#include "toveldefs.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// The three bands fill the height exactly: 310 / 10 = 31, 7 * 310 / 10 = 217 and 310 / 5 = 62 add
// up to 310. A new height has to go into the size and all three bands.
ToolDialogFrame::Look arrangementLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(420, 310);
    look.titleBand = 310 / 10;
    look.contentBand = 7 * 310 / 10;
    look.buttonBand = 310 / 5;
    look.closeSize = QSize(25, 20);
    look.drag = DialogDrag::Position;
    look.cancelRejects = true;
    return look;
}

// The left edge stays put. QRect's right edge is inclusive, hence the - 1: left 1920 and width 960
// give right 2879, and width 0 gives right = left - 1, which QRect reports as width 0.
void setWidth(QRect &r, int w)
{
    r.setRight(r.left() + w - 1);
}

void setHeight(QRect &r, int h)
{
    r.setBottom(r.top() + h - 1);
}
} // namespace

ConfigurationSettingDialog::ConfigurationSettingDialog(QWidget *parent) : ToolDialogFrame(arrangementLook(), parent)
{
    initPropertyResources();
    buildContent();
    connect(confirmButton(), &PushButtonEx::clicked, this, &ConfigurationSettingDialog::accept);
    updateLanguage();
}

// The keys are the values stored as splices and also index the tables in spliceImage() and
// arrangementsFor(), so the three orders must stay in step. The first figure counts rows, the
// second columns: layOut() stacks key 1 (4x1) and puts key 2 (1x4) side by side.
QString ConfigurationSettingDialog::spliceName(int key)
{
    switch (key) {
    case 0: return tr("2x2");
    case 1: return tr("4x1");
    case 2: return tr("1x4");
    case 3: return tr("2x1");
    case 4: return tr("1x2");
    case 5: return tr("1x3");
    case 6: return tr("3x1");
    default: return QString();
    }
}

QString ConfigurationSettingDialog::spliceImage(int key)
{
    static const char *const images[] = {"TwoTimesTwo", "FourTimesOne", "OneTimesFour", "TwoTimesOne",
                                         "OneTimesTwo", "OneTimesThree", "ThreeTimesOne"};
    if (key < 0 || key > 6)
        return QString();
    return QStringLiteral(":/resource/image/spliceType/%1.png").arg(QLatin1String(images[key]));
}

QList<int> ConfigurationSettingDialog::arrangementsFor(int links)
{
    // The pairs j x i with i * j = links, matched against the untranslated names.
    static const char *const names[] = {"2x2", "4x1", "1x4", "2x1", "1x2", "1x3", "3x1"};
    // For 4 links the loops give 4x1, 2x2 and 1x4, returned as keys 0, 1, 2; 2 links give 3, 4 and
    // 3 links give 5, 6. One link gives 1x1, which matches no name, so the result is empty, as it
    // is for 0.
    QStringList forms;
    for (int i = 1; i <= links; ++i) {
        for (int j = 1; j <= links; ++j) {
            if (i * j == links)
                forms.append(QStringLiteral("%1x%2").arg(j).arg(i));
        }
    }
    QList<int> keys;
    for (int key = 0; key < 7; ++key) {
        if (forms.contains(QLatin1String(names[key])))
            keys.append(key);
    }
    return keys;
}

void ConfigurationSettingDialog::buildContent()
{
    auto *layout = new QVBoxLayout(contentBand());
    layout->setSpacing(20);
    layout->setContentsMargins(30, 30, 80, 0);
    // m_captions records the order of the rows (arrangement, source, width, height);
    // updateLanguage() and isVisibleSomeWidget() address the captions by that position.
    auto addRow = [this, layout](QWidget *control, Qt::Alignment align) {
        auto *row = new QHBoxLayout;
        row->setSpacing(20);
        row->setContentsMargins(0, 0, 0, 0);
        auto *caption = new LabelEx(contentBand());
        caption->setFixedWidth(100);
        caption->setAlignment(align);
        m_captions.append(caption);
        row->addWidget(caption);
        row->addWidget(control);
        row->addStretch();
        layout->addLayout(row);
    };
    m_pArrangement = new ComboBoxEx(contentBand(), QString(), QString(), QString());
    m_pArrangement->setIsDrawText(true);
    m_pArrangement->setFixedSize(180, 30);
    addRow(m_pArrangement, Qt::AlignRight | Qt::AlignVCenter);
    m_pSource = new QComboBox(contentBand());
    m_pSource->setFixedSize(180, 30);
    styleComboBox(m_pSource);
    addRow(m_pSource, Qt::AlignRight | Qt::AlignVCenter);
    m_pWidth = new SpinBoxEx(contentBand());
    m_pWidth->setFixedSize(60, 20);
    // updateUI() widens this range to 3840 before it shows a rectangle, since a spin box clamps
    // setValue() to its range.
    m_pWidth->setRange(0, 99);
    m_pWidth->setStyleSheet(sharedStyle());
    addRow(m_pWidth, Qt::AlignRight);
    m_pHeight = new SpinBoxEx(contentBand());
    m_pHeight->setFixedSize(60, 20);
    m_pHeight->setRange(0, 99);
    m_pHeight->setStyleSheet(sharedStyle());
    addRow(m_pHeight, Qt::AlignRight);
    layout->addStretch();
    connect(m_pArrangement, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ConfigurationSettingDialog::slot_configurationIndexChanged);
    connect(m_pSource, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ConfigurationSettingDialog::slot_sourceCurrentIndexChanged);
    connect(m_pWidth, qOverload<int>(&QSpinBox::valueChanged), this, &ConfigurationSettingDialog::slot_widthValueChanged);
    connect(m_pHeight, qOverload<int>(&QSpinBox::valueChanged), this,
            &ConfigurationSettingDialog::slot_heightValueChanged);
}

void ConfigurationSettingDialog::updateLanguage()
{
    setFrameTexts(tr("排布设置"), tr("确定"), tr("取消"));
    const QStringList captions{tr("排布方式"), tr("源"), tr("拼接宽度"), tr("拼接高度")};
    QList<QWidget *> labels;
    for (LabelEx *caption : qAsConst(m_captions))
        labels << caption;
    fitCaptions(labels, captions, 100);
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions.at(i)->setText(captions.at(i));
}

void ConfigurationSettingDialog::isVisibleSomeWidget(bool visible)
{
    // Starts at 1 so that the caption of the arrangement list stays visible along with the list.
    for (int i = 1; i < m_captions.size(); ++i)
        m_captions.at(i)->setVisible(visible);
    m_pSource->setVisible(visible);
    m_pWidth->setVisible(visible);
    m_pHeight->setVisible(visible);
}

void ConfigurationSettingDialog::setInputCardParas(inputParas *input, int source, DeviceCapability *capability,
                                                   infoParas *info)
{
    m_pInput = input;
    m_iSource = source;
    m_pCapability = capability;
    m_pInfo = info;
    if (!capability)
        return;
    // initUI() reads this map, and updateUI() needs the record and the keys that initUI() finds,
    // so the three steps keep this order.
    m_sourceMap = capability->m_videoSourceMap;
    initUI();
    if (DEVICE_ISONLINE) {
        updateUI();
    } else {
        m_pWidth->setRange(0, 3840);
        m_pHeight->setRange(0, 3840);
        m_pArrangement->setCurrentIndex(0);
    }
}

void ConfigurationSettingDialog::initUI()
{
    const int links = m_sourceMap.value(enumVideoSource(m_iSource)).number;
    const QString name = m_sourceMap.value(enumVideoSource(m_iSource)).name;
    {
        // Unblocked, the first item added would run slot_configurationIndexChanged() while
        // m_pRecord still belongs to the previous input.
        const QSignalBlocker block(m_pArrangement);
        m_pArrangement->clear();
        m_arrangementKeys = arrangementsFor(links);
        for (int key : qAsConst(m_arrangementKeys))
            m_pArrangement->addImageItem(spliceImage(key), spliceName(key));
    }
    auto fillSources = [this, &name](int count) {
        // Blocked so that refilling does not show a leftover rectangle through
        // slot_sourceCurrentIndexChanged().
        const QSignalBlocker block(m_pSource);
        m_pSource->clear();
        for (int n = 1; n <= count; ++n)
            m_pSource->addItem(QStringLiteral("%1-%2").arg(name).arg(n));
        m_pSource->setCurrentIndex(0);
    };
    if (!DEVICE_ISONLINE) {
        // With a null record slot_configurationIndexChanged() stops after showing the rows. The
        // number of sub-pictures then comes from the model's description rather than from the
        // record's map.
        m_pRecord = nullptr;
        isVisibleSomeWidget(links >= 2);
        if (links >= 2)
            fillSources(links);
        return;
    }
    m_pRecord = inputRecord(m_pInput, m_iSource);
    if (!m_pRecord)
        return;
    isVisibleSomeWidget(links >= 2);
    if (links >= 2)
        fillSources(m_pRecord->m_mapEDID.size());
}

int ConfigurationSettingDialog::keyOfCurrent() const
{
    // List position and key differ: with 2 links the list holds keys 3 and 4, so position 1 is key
    // 4. An empty list or no selection gives -1.
    const int index = m_pArrangement->currentIndex();
    return index >= 0 && index < m_arrangementKeys.size() ? m_arrangementKeys.at(index) : -1;
}

void ConfigurationSettingDialog::showRect(int index)
{
    if (index < 0 || index >= m_workRects.size())
        return;
    // setValue() runs the size slots when the number changes, so showing a rectangle also writes
    // it back and gives a dimension shared by a column or row to its other sub-pictures.
    m_pWidth->setValue(m_workRects.at(index).width());
    m_pHeight->setValue(m_workRects.at(index).height());
}

void ConfigurationSettingDialog::updateUI()
{
    if (!m_pRecord || !m_pInfo)
        return;
    m_pWidth->setRange(0, 3840);
    m_pHeight->setRange(0, 3840);
    const int stored = m_pRecord->getSplices();
    {
        // Selected silently, because the slot would work on m_rects before the record's rectangles
        // are copied in below. A stored value that is not among the offered keys leaves the
        // selection as it is.
        const QSignalBlocker block(m_pArrangement);
        const int index = m_arrangementKeys.indexOf(stored);
        if (index >= 0)
            m_pArrangement->setCurrentIndex(index);
    }
    const int key = keyOfCurrent();
    if (key >= 0)
        m_iCurrentKey = key;
    QList<QRect> rects;
    {
        // The lock covers the copy alone; editing then goes on without holding it.
        ReadGuard guard(m_pRecord->m_pLock);
        rects = m_pRecord->m_listChannelRect;
    }
    // All arrangements start from the same rectangles and then keep their own edits, so switching
    // back brings up the sizes entered earlier.
    for (int k = 0; k < 7; ++k)
        m_rects.insert(k, rects);
    if (m_rects.contains(m_iCurrentKey)) {
        m_workRects = m_rects.value(m_iCurrentKey);
        if (m_workRects.size() >= 4)
            showRect(m_pSource->currentIndex());
    }
}

void ConfigurationSettingDialog::slot_configurationIndexChanged(int)
{
    isVisibleSomeWidget(true);
    if (!m_pRecord)
        return;
    // Key and working copy are switched before showRect(), as the size slots it triggers file
    // their result under m_iCurrentKey.
    const int key = keyOfCurrent();
    if (key >= 0)
        m_iCurrentKey = key;
    if (m_rects.contains(m_iCurrentKey)) {
        m_workRects = m_rects.value(m_iCurrentKey);
        m_iShown = m_pSource->currentIndex();
        showRect(m_iShown);
    }
}

void ConfigurationSettingDialog::slot_sourceCurrentIndexChanged(int index)
{
    m_iShown = index;
    showRect(index);
}

// Sub-pictures stacked in one column (keys 1, 3, 6) share a width, so the value goes to all of
// them; in the other arrangements the selected one alone changes. With two sources, 960 sets both
// under key 3 but one under key 4.
void ConfigurationSettingDialog::slot_widthValueChanged(int value)
{
    const int index = m_pSource->currentIndex();
    if (index < 0)
        return;
    switch (m_iCurrentKey) {
    case 0:
    case 2:
    case 4:
    case 5:
        if (index < m_workRects.size())
            setWidth(m_workRects[index], value);
        break;
    case 1:
    case 3:
    case 6:
        for (int i = 0; i < m_pSource->count() && i < m_workRects.size(); ++i)
            setWidth(m_workRects[i], value);
        break;
    default: break;
    }
    m_rects.insert(m_iCurrentKey, m_workRects);
}

// Mirrors the width slot: sub-pictures side by side (keys 2, 4, 5) share a height, while 2x2 and
// the columns change the selected one alone.
void ConfigurationSettingDialog::slot_heightValueChanged(int value)
{
    const int index = m_pSource->currentIndex();
    if (index < 0)
        return;
    switch (m_iCurrentKey) {
    case 0:
    case 1:
    case 3:
    case 6:
        if (index < m_workRects.size())
            setHeight(m_workRects[index], value);
        break;
    case 2:
    case 4:
    case 5:
        for (int i = 0; i < m_pSource->count() && i < m_workRects.size(); ++i)
            setHeight(m_workRects[i], value);
        break;
    default: break;
    }
    m_rects.insert(m_iCurrentKey, m_workRects);
}

bool ConfigurationSettingDialog::layOut(int splices, int links, QList<QRect> &r, int *totalWidth, int *totalHeight)
{
    // The number of rectangles the cases below index without a further check: four for keys 0 to
    // 2, three for 5 and 6, otherwise two. A refusal leaves the rectangles and both totals
    // untouched.
    const int needed = (splices >= 0 && splices <= 2) ? 4 : (splices == 5 || splices == 6) ? 3 : 2;
    if (r.size() < links || r.size() < needed)
        return false;
    auto moveTo = [&r](int i, int left, int top) { r[i].moveTo(left, top); };
    auto sumW = [&r, links] {
        int s = 0;
        for (int i = 0; i < links && i < r.size(); ++i)
            s += r.at(i).width();
        return s;
    };
    auto sumH = [&r, links] {
        int s = 0;
        for (int i = 0; i < links && i < r.size(); ++i)
            s += r.at(i).height();
        return s;
    };
    int w = 0;
    int h = 0;
    switch (splices) {
    case 0:
        // Four pictures of 1920x1080 with the first at 0,0 land at 1920,0, then 0,1080, then
        // 1920,1080, for a total of 3840x2160. The total width is that of the top row, the total
        // height that of the left column.
        moveTo(1, r[0].width(), r[0].top());
        moveTo(2, r[0].left(), r[0].height());
        moveTo(3, r[2].width(), r[2].top());
        w = r[0].width() + r[1].width();
        h = r[0].height() + r[2].height();
        break;
    case 1:
    case 6: {
        const int count = splices == 1 ? 4 : 3;
        // Each top is the sum of the heights above it: 540, 540 and 1080 give tops 540 and 1080
        // and, for 3 links, a total height of 2160. The first width stands for the whole column
        // because the width slot keeps it shared.
        int top = 0;
        for (int i = 1; i < count; ++i) {
            top += r[i - 1].height();
            moveTo(i, r[i].left(), top);
        }
        w = r[0].width();
        h = sumH();
        break;
    }
    case 2:
    case 5: {
        const int count = splices == 2 ? 4 : 3;
        // The same running sum along a row, with the first height standing for all.
        int left = 0;
        for (int i = 1; i < count; ++i) {
            left += r[i - 1].width();
            moveTo(i, left, r[i].top());
        }
        w = sumW();
        h = r[0].height();
        break;
    }
    case 3:
        r[0].setLeft(0);
        r[0].setTop(0);
        moveTo(1, 0, r[0].height());
        w = r[0].width();
        h = sumH();
        break;
    case 4:
        r[0].setLeft(0);
        r[0].setTop(0);
        moveTo(1, r[0].width(), 0);
        w = sumW();
        h = r[0].height();
        break;
    // Any other value moves nothing and reports totals of 0, still with a true result.
    default: break;
    }
    *totalWidth = w;
    *totalHeight = h;
    return true;
}

void ConfigurationSettingDialog::accept()
{
    const int key = keyOfCurrent();
    if (!DEVICE_ISONLINE) {
        // Without a selection the previous answer stays, which is 3 at first.
        if (key >= 0)
            m_iOfflineSplices = key;
        QDialog::accept();
        return;
    }
    if (!m_pRecord)
        return;
    const int splices = key >= 0 ? key : m_pRecord->getSplices();
    // Another copy, so that a refused layout leaves m_workRects alone too; the dialog then stays
    // open.
    QList<QRect> rects = m_workRects;
    const int index = m_pSource->currentIndex();
    if (index >= 0 && index < rects.size()) {
        setWidth(rects[index], m_pWidth->value());
        setHeight(rects[index], m_pHeight->value());
    }
    const int links = m_sourceMap.value(enumVideoSource(m_iSource)).number;
    int w = 0;
    int h = 0;
    // Checked whole before anything is stored: a refused OK leaves the record as it was.
    if (!layOut(splices, links, rects, &w, &h))
        return;
    m_workRects = rects;
    m_pRecord->storeLayout(splices, w, h, rects);
    QDialog::accept();
}

} // namespace Tovel
