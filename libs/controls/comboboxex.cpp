/*
 * Builds a styled drop-down box that holds either plain text entries or rows with a picture. The
 * first image row swaps in a list widget that serves as model and view at once, and m_rows then
 * lists its items in index order. A click travels from the row widget through showContent to
 * onShowContent, which keeps the picture and text that paintEvent draws in the closed box. A row's
 * stored index has to match its place in m_rows, so removal renumbers the rows behind it. Look
 * setters store a value and pass through one function that rebuilds the sheet.
 */
#include "comboboxex.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <safepicture.h>

namespace {

// One "windows" style for every box; QWidget::setStyle does not take ownership.
QStyle *windowsStyle()
{
    // The lambda runs once, at the first call, and the application must exist by then to become
    // the parent. A null result is kept as well; the constructor then stays with the default
    // style.
    static QStyle *style = [] {
        QStyle *s = QStyleFactory::create(QStringLiteral("windows"));
        if (s)
            s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

ComboboxItem::ComboboxItem(QWidget *parent, const QPixmap &pixmap, const QString &text, int index)
    : QWidget(parent)
    , m_pixmap(pixmap)
    , m_index(index)
{
    m_imageLabel = new QLabel(this);
    m_imageLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Fixed to the picture, so the layout gives spare width to the text and the row cannot become
    // lower than its picture.
    m_imageLabel->setFixedSize(pixmap.size());
    m_imageLabel->setPixmap(pixmap);

    m_textLabel = new LabelEx(this);
    m_textLabel->setAttribute(Qt::WA_TranslucentBackground);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_imageLabel);
    layout->addWidget(m_textLabel);

    // The sheet names the font family, so it is set before setText measures the text.
    setFontColor(m_fontColor);
    setText(text);
}

void ComboboxItem::setText(const QString &text)
{
    m_text = text;
    // The row asks for its whole text, so that the list opens wide enough for
    // it in every language instead of cutting it to the row's first width.
    m_textLabel->setMinimumWidth(m_textLabel->widthFor(text));
    m_textLabel->setText(text);
}

void ComboboxItem::setFontColor(const QColor &colour)
{
    m_fontColor = colour;
    const QString sheet = QStringLiteral("color:") + Controls::fromColorToStr(colour)
                          + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";");
    // Setting the same sheet again would only polish the label for nothing.
    if (m_textLabel->styleSheet() != sheet)
        m_textLabel->setStyleSheet(sheet);
}

// The base handler is left out on purpose of the result: it would ignore the press and let it pass
// on to the list. The row keeps the click and reports it through showContent instead.
void ComboboxItem::mousePressEvent(QMouseEvent *)
{
    m_pressed = true;
}

void ComboboxItem::mouseReleaseEvent(QMouseEvent *)
{
    // A release whose press was not on this row chooses nothing.
    if (!m_pressed)
        return;
    m_pressed = false;
    emit showContent(m_pixmap, m_text, m_index);
}

// An empty arrow path stands for the built-in picture of that state.
ComboBoxEx::ComboBoxEx(QWidget *parent, const QString &normalArrow, const QString &openArrow,
                       const QString &disabledArrow)
    : QComboBox(parent)
    , m_normalArrow(normalArrow.isEmpty() ? QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_normal.png")
                                          : normalArrow)
    , m_openArrow(openArrow.isEmpty() ? QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_down.png")
                                      : openArrow)
    , m_disabledArrow(disabledArrow.isEmpty()
                          ? QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_disabled.png")
                          : disabledArrow)
{
    setEditable(false);
    if (QStyle *s = windowsStyle())
        setStyle(s);
    setControlStyleSheet();
    // The box takes ownership of the view. addImageItem replaces it when the first image row
    // arrives.
    setView(new QListView(this));
    // Keeps the tool tip in step with the chosen text, however the choice was made.
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxEx::slot_showTooltip);
}

ComboBoxEx::~ComboBoxEx()
{
    // Rows, their widgets and the list widget go with the view the box owns.
    m_rows.clear();
}

QString ComboBoxEx::col(const QColor &c) const
{
    return Controls::fromColorToStr(c);
}

void ComboBoxEx::setControlStyleSheet()
{
    // At equal weight the later rule wins, so the disabled block, written after hover, decides for
    // a disabled box under the mouse. The QListView blocks at the end reach the opened list
    // because it descends from the box.
    const QString sheet =
        QStringLiteral("QComboBox{border:") + QString::number(m_borderWidth) + QStringLiteral("px solid ")
        + col(m_borderNormal) + QStringLiteral(";border-radius:") + QString::number(m_borderRadius)
        + QStringLiteral("px;background:") + col(m_bgCurrent) + QStringLiteral(";padding-left: 8px;color:")
        + col(m_fontNormal)
        + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";}QComboBox:hover{border:") + QString::number(m_borderHoverWidth)
        + QStringLiteral("px solid ") + col(m_borderHover) + QStringLiteral(";background:") + col(m_bgHover)
        + QStringLiteral(";padding-left: 8px;color:") + col(m_fontHover)
        + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";}QComboBox:checked:pressed{border:")
        + QString::number(m_borderPressedWidth) + QStringLiteral("px solid ") + col(m_borderPressed)
        + QStringLiteral(";background:") + col(m_bgPressed) + QStringLiteral(";padding-left: 8px;color:")
        + col(m_fontPressed)
        + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";}QComboBox:disabled{border:") + QString::number(m_borderWidth)
        + QStringLiteral("px solid ") + col(m_borderDisabled) + QStringLiteral(";background:") + col(m_bgDisabled)
        + QStringLiteral(";color:") + col(m_fontDisabled)
        + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";}QComboBox QAbstractItemView{background:") + col(m_bgList)
        + QStringLiteral(";outline:none;}QComboBox QAbstractItemView::item{height:") + QString::number(m_itemHeight)
        + QStringLiteral("px;color:") + col(m_fontList)
        + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";selection-background-color:") + col(m_selectionBg)
        + QStringLiteral(";}QComboBox::down-arrow{image:url(") + m_normalArrow
        + QStringLiteral(");subcontrol-position:right;subcontrol-origin: padding;}QComboBox::down-arrow:disabled{image:url(")
        + m_disabledArrow + QStringLiteral(");}QComboBox::down-arrow:on{image:url(") + m_openArrow
        + QStringLiteral(");}QComboBox::drop-down{border:0px;min-width: ") + QString::number(m_itemWidth)
        + QStringLiteral("px;}QListView{min-width:") + QString::number(m_listViewWidth)
        + QStringLiteral("px;border:none;}QListView::item{background:") + col(m_bgList)
        + QStringLiteral(";}QListView::item:hover{background:") + col(m_selectionBg) + QStringLiteral(";}");
    // Applying a sheet re-polishes the box and every row of its list: the
    // same text again would change nothing, and a fill of many rows would
    // pay for it once per row.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

// Each generated setter rebuilds the whole text of the sheet, but applies it just when the text
// has changed.
#define COMBO_SETTER(name, type, member)                                                                          \
    void ComboBoxEx::name(type value)                                                                              \
    {                                                                                                               \
        member = value;                                                                                             \
        setControlStyleSheet();                                                                                     \
    }
// setFontColor colours the entries of the list, setNormalFontColor the closed box. An image row
// copies the list colour when it is added, so a later setFontColor does not recolour it.
COMBO_SETTER(setBgCurrentItemColor, const QColor &, m_bgCurrent)
COMBO_SETTER(setBgListViewItemColor, const QColor &, m_bgList)
COMBO_SETTER(setBgHoverItemColor, const QColor &, m_bgHover)
COMBO_SETTER(setBgPressedItemColor, const QColor &, m_bgPressed)
COMBO_SETTER(setBorderNormalColor, const QColor &, m_borderNormal)
COMBO_SETTER(setBorderHoverColor, const QColor &, m_borderHover)
COMBO_SETTER(setBorderPressedColor, const QColor &, m_borderPressed)
COMBO_SETTER(setFontColor, const QColor &, m_fontList)
COMBO_SETTER(setNormalFontColor, const QColor &, m_fontNormal)
COMBO_SETTER(setHoverFontColor, const QColor &, m_fontHover)
COMBO_SETTER(setPressedFontColor, const QColor &, m_fontPressed)
COMBO_SETTER(setDisabledFontColor, const QColor &, m_fontDisabled)
COMBO_SETTER(setSelectionBgColor, const QColor &, m_selectionBg)
COMBO_SETTER(setBorderWidth, int, m_borderWidth)
COMBO_SETTER(setBorderHoverWidth, int, m_borderHoverWidth)
COMBO_SETTER(setBorderPressedWidth, int, m_borderPressedWidth)
COMBO_SETTER(setBorderRadius, const int &, m_borderRadius)
COMBO_SETTER(setItemHeight, int, m_itemHeight)
COMBO_SETTER(setItemWidth, int, m_itemWidth)
COMBO_SETTER(setListViewWidth, int, m_listViewWidth)
#undef COMBO_SETTER

void ComboBoxEx::addImageItem(const QString &imagePath, const QString &text)
{
    // The first image row turns the box over to a list widget. Text entries added earlier stay
    // behind in the old model and are no longer shown.
    if (!m_listWidget) {
        m_listWidget = new QListWidget(this);
        // The model first, so that setView finds it already in place.
        setModel(m_listWidget->model());
        setView(m_listWidget);
    }
    const QPixmap pixmap = SafeFile::readPixmap(imagePath);
    // The height goes into the shared sheet, so the row added last sets it for the list: a picture
    // 24 high gives 44.
    m_itemHeight = pixmap.height() + 20;

    // The count is read before the new item joins the list, so it is the index the row is about to
    // have: 0 for the first.
    auto *row = new ComboboxItem(nullptr, pixmap, text, m_listWidget->count());
    row->setFontColor(m_fontList);
    connect(row, &ComboboxItem::showContent, this, &ComboBoxEx::onShowContent);

    // Constructed with the list as its parent, the item is appended at once, which keeps m_rows
    // and the model in the same order.
    auto *item = new QListWidgetItem(m_listWidget);
    m_rows.append(item);
    // The row was made without a parent; the list takes it over here.
    m_listWidget->setItemWidget(item, row);

    const QString listSheet = QStringLiteral("QListView{background:") + col(m_bgCurrent)
                              + QStringLiteral(";}QListView::item{background:") + col(m_bgList)
                              + QStringLiteral(";}QListView::item:hover{background:") + col(m_selectionBg)
                              + QStringLiteral(";}");
    if (m_listWidget->styleSheet() != listSheet)
        m_listWidget->setStyleSheet(listSheet);
    // The two pictures exclude each other: a box in m_changeImage mode paints its default pixmap
    // and not that of the chosen row.
    m_showImage = !m_changeImage;
    setControlStyleSheet();
}

QString ComboBoxEx::getItemText(int index) const
{
    // Also the answer for a box without image rows, whose texts stay with QComboBox::itemText.
    if (!m_listWidget || index < 0 || index >= m_rows.size())
        return QString();
    // The text of an image row lives in its widget; the item is created without one, so the model
    // has nothing to return.
    const auto *row = qobject_cast<ComboboxItem *>(m_listWidget->itemWidget(m_rows.at(index)));
    return row ? row->text() : QString();
}

// Hides the base function, which is not virtual: a call through a QComboBox pointer changes the
// index without the stored picture, the signal or the closing of the list.
void ComboBoxEx::setCurrentIndex(int index)
{
    if (!m_listWidget) {
        QComboBox::setCurrentIndex(index);
        return;
    }
    // Image rows are addressed by index: one that names no row is ignored.
    if (index < 0 || index >= m_rows.size())
        return;
    QComboBox::setCurrentIndex(index);
    if (const auto *row = qobject_cast<ComboboxItem *>(m_listWidget->itemWidget(m_rows.at(index)))) {
        // paintEvent draws from these two copies and not from the model, so they have to change
        // along with the index.
        m_currentImage = row->pixMap();
        m_currentText = row->text();
    }
    QComboBox::setCurrentIndex(index);
    // A call from code is reported like a click, even if the index was current before.
    emit signal_clickedItem(index);
    hidePopup();
}

void ComboBoxEx::removeItem(int index)
{
    // Removing the entry deletes its list item too: forget it, and renumber
    // the rows after it, so that no stale item or index is handed out later.
    if (m_listWidget && index >= 0 && index < m_rows.size()) {
        m_rows.removeAt(index);
        // Taking row 1 out of four leaves the former rows 2 and 3 at places 1 and 2, and they are
        // told so.
        for (int i = index; i < m_rows.size(); ++i) {
            if (auto *row = qobject_cast<ComboboxItem *>(m_listWidget->itemWidget(m_rows.at(i))))
                row->setIndex(i);
        }
    }
    QComboBox::removeItem(index);
}

void ComboBoxEx::clear()
{
    // Deleting an item also takes it out of its list widget. The pointers left in m_rows are
    // dropped straight after the loop.
    for (QListWidgetItem *item : qAsConst(m_rows))
        delete item;
    m_rows.clear();
    // In a box without image rows this call does the whole work.
    QComboBox::clear();
}

void ComboBoxEx::setComboxEnabled(bool enabled)
{
    setEnabled(enabled);
    // Plain setEnabled() would leave the picture of the other state in place, so owners of such a
    // pair switch the box through here.
    m_defaultPixmap = enabled ? m_normalPixmap : m_disabledPixmap;
    update();
}

void ComboBoxEx::setDefaultPixMap(const QPixmap &pixmap, int x, int y)
{
    // Shows at the next repaint. A later setComboxEnabled or setNormalAndDisabledPixMap replaces
    // the picture but keeps this position.
    m_defaultPixmap = pixmap;
    m_defaultPos = QPoint(x, y);
}

void ComboBoxEx::setNormalAndDisabledPixMap(const QPixmap &normal, const QPixmap &disabled)
{
    m_normalPixmap = normal;
    m_disabledPixmap = disabled;
    // Picked by the present state, so the pair may be given before or after the box is disabled.
    m_defaultPixmap = isEnabled() ? normal : disabled;
    update();
}

void ComboBoxEx::showPopup()
{
    // Sized at each opening: rows change their texts with the language, and
    // a style sheet that an owner sets later drops the widths that the box's
    // own sheet gave the list.
    int need = m_listViewWidth;
    if (m_listWidget) {
        int rows = 0;
        for (QListWidgetItem *item : qAsConst(m_rows)) {
            if (QWidget *row = m_listWidget->itemWidget(item)) {
                // The item does not learn the size of its widget by itself; without the hint the
                // list would lay the rows out by the old size.
                item->setSizeHint(row->sizeHint());
                rows = qMax(rows, row->sizeHint().width());
            }
        }
        // The bar takes width from the rows just when there are more entries than the list shows
        // at once.
        const int scrollBar = count() > maxVisibleItems()
                                  ? m_listWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_listWidget)
                                  : 0;
        // Rows of 180, a frame of 1 and a bar of 16 need 180 + 2 + 16 = 198, which beats a list
        // width of 150.
        need = qMax(need, rows + 2 * m_listWidget->frameWidth() + scrollBar);
        m_listWidget->setMinimumWidth(need);
    }
    QComboBox::showPopup();
    // Looked up after the base call, which creates the popup if needed and gives it its size and
    // place.
    QWidget *popup = view()->window();
    // The difference between popup and view is the frame around the list. With a popup of 152, a
    // view of 150 and a need of 198, the popup grows to 200. If the view still sits in the box's
    // own window, nothing is resized.
    if (popup != window() && popup->width() < need + (popup->width() - view()->width()))
        popup->resize(need + (popup->width() - view()->width()), popup->height());
}

// Takes the picture and text of the current row afresh, for instance after its text was changed.
// Unlike setCurrentIndex it sends no signal and leaves the list open.
void ComboBoxEx::showCurrentRow()
{
    const int index = currentIndex();
    if (!m_listWidget || index < 0 || index >= m_rows.size())
        return;
    if (const auto *row = qobject_cast<ComboboxItem *>(m_listWidget->itemWidget(m_rows.at(index)))) {
        m_currentImage = row->pixMap();
        m_currentText = row->text();
        slot_showTooltip(m_currentText);
        update();
    }
}

void ComboBoxEx::onShowContent(QPixmap pixmap, QString text, int index)
{
    // Stored before the index changes, so that a slot called by that change already finds the new
    // row's picture and text.
    m_currentImage = pixmap;
    m_currentText = text;
    // The base function is named on purpose: this class's own one would send signal_clickedItem a
    // second time.
    QComboBox::setCurrentIndex(index);
    emit signal_clickedItem(index);
    hidePopup();
}

void ComboBoxEx::slot_showTooltip(const QString &text)
{
    // A box that paints the picture of its row keeps the tool tip it was given.
    if (m_showImage)
        return;
    // A text that fits clears the tip again. In a box 120 wide the limit is 100.
    setToolTip(Controls::textExceeds(font(), text, width() - 20) ? text : QString());
}

void ComboBoxEx::paintEvent(QPaintEvent *event)
{
    // The base class draws the frame, background and arrow first; the pictures go on top.
    QComboBox::paintEvent(event);
    QPainter painter(this);
    if (m_changeImage) {
        // Drawn at half its pixel size: a pixmap of 48 x 48 covers 24 x 24.
        painter.drawPixmap(QRect(m_defaultPos, QSize(m_defaultPixmap.width() / 2, m_defaultPixmap.height() / 2)),
                           m_defaultPixmap);
    } else if (m_showImage) {
        const int w = m_currentImage.width();
        const int h = m_currentImage.height();
        // Centred and two pixels lower in height than the picture: one 24 high in a box of 40 is
        // drawn from y = 9 with a height of 22.
        painter.drawPixmap(QRect(12, (height() - h) / 2 + 1, w, h - 2), m_currentImage);
        // The point passed is the left end of the baseline, not a corner. At a box height of 40
        // and a font height of 16 it lies at 28 - 4 = 24, and the text starts 4 pixels behind the
        // picture.
        if (m_drawText)
            painter.drawText(QPoint(w + 16, (height() + fontMetrics().height()) / 2 - 4), m_currentText);
    }
}
