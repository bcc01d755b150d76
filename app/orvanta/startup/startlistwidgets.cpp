/*
 * Builds the foldable lists of a start page: a title bar over a list whose rows are widgets of
 * their own. Clicks travel upward as signals: a row reports itself, the list or EquipListWidget
 * passes the report on, and the owner outside decides what to open, delete or refresh. Folding is
 * settled inside, the title bar flipping its state and EquipListWidget changing the height and the
 * picture. Rows come in two kinds, multi-column ones made by EquipListWidget, which also keeps
 * them in m_items, and recent-project ones made by ListWidgetEx.
 */
#include "startlistwidgets.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Must stay above the definition of CustomListWidgetItem::WarningImage, which is built from it:
// globals of one source file are initialised in the order they are written.
const QString ListImages = QStringLiteral(":/Resource/Images/globalResource/listwidget/");
const QString EnterImages = QStringLiteral(":/Resource/Images/globalResource/enterBtn/");

// Background, no border, and a picture per state.
QString titleButtonStyle(const QString &normal, const QString &hover, const QString &pressed)
{
    // The arg() call with three strings fills the places in one pass, so a percent sign within a
    // file name is not taken for another place.
    return QStringLiteral("QToolButton{background:rgb(225, 225, 225);border:none;border-image:url(%1);}"
                          "QToolButton:hover{border-image:url(%2);}"
                          "QToolButton:pressed{border-image:url(%3);}")
        .arg(ListImages + normal, ListImages + hover, ListImages + pressed);
}

QString titleButtonStyle(const QString &stem)
{
    // The stem "btn_fold", for example, gives btn_fold_normal.png, btn_fold_hover.png and
    // btn_fold_pressed.png, so all three pictures must exist under these names.
    return titleButtonStyle(stem + QStringLiteral("_normal.png"), stem + QStringLiteral("_hover.png"),
                            stem + QStringLiteral("_pressed.png"));
}

// Leaves the pictures to the caller, because the fold button changes its own later through
// changeDropDownBtn().
QToolButton *titleButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(13, 13);
    return button;
}

} // namespace

// ---------------------------------------------------------------------------

CustomListWidgetMulItem::CustomListWidgetMulItem(const QStringList &texts, QWidget *parent, bool withEnterButton)
    : QWidget(parent), m_withEnterButton(withEnterButton)
{
    initLayout(texts);
}

// Makes one label per text, left to right. One or two texts use the wide form, with a 256 px first
// column and the second taking the rest; three or more use fixed widths for the first three
// columns. An empty list gives an entry without labels and leaves the port name empty.
void CustomListWidgetMulItem::initLayout(const QStringList &texts)
{
    m_layout = new QHBoxLayout(this);
    const int n = texts.size();
    if (n > 0)
        m_devPortName = texts.first();
    const QString style =
        QStringLiteral("font: 12pt " UI_FONT_CSS_FAMILIES ";color:rgb(0, 0, 0);");
    // The card count ("2 units") takes the width its text needs; the address
    // column, which has room to spare, gives up what it takes beyond 40 px.
    int countWidth = 40;
    if (n >= 3) {
        // The probe is never shown. It carries the same style as the real labels, so the width is
        // measured in the font they will use.
        QLabel probe;
        probe.setStyleSheet(style);
        countWidth = Controls::textWidthFor(&probe, texts.at(2), countWidth);
    }
    for (int i = 0; i < n; ++i) {
        auto *label = new LabelEx(this);
        label->setStyleSheet(style);
        if (n < 3) {
            label->setContentsMargins(6, 0, 6, 0);
            if (i == 0) {
                label->setFixedWidth(256);
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else if (i == 1) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        } else if (i == 0) {
            // The first three columns add up to 356 px whatever the count needs: 206 + 110 + 40
            // with a short text, and 191 + 110 + 55 when the count takes 55 px. Change one of
            // these numbers and the others must follow.
            label->setFixedWidth(206 - (countWidth - 40));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else if (i == 1) {
            label->setFixedWidth(110);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else if (i == 2) {
            label->setFixedWidth(countWidth);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Sized first: the label cuts its text to the width it has.
        label->setText(texts.at(i));
        m_labels.append(label);
        m_layout->addWidget(label);
    }
    if (m_withEnterButton) {
        m_enterButton = new QPushButton(this);
        // A single arg() fills every %1 in the sheet, so the three pictures share the EnterImages
        // folder.
        m_enterButton->setStyleSheet(
            QStringLiteral("QPushButton{max-width:16px;max-height:16px;margin-left:5px;margin-right:5px;"
                           "border-image:url(%1btn_settings_guide_normal.png);}"
                           "QPushButton:hover{border-image:url(%1btn_settings_guide_hover.png);}"
                           "QPushButton:pressed{border-image:url(%1btn_settings_guide_pressed.png);}")
                .arg(EnterImages));
        connect(m_enterButton, &QPushButton::clicked, this, &CustomListWidgetMulItem::slot_dealEnterButtonClick);
        m_layout->addWidget(m_enterButton);
    }
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// Adds the entry itself to the click, so that a receiver serving many rows knows which one was
// meant.
void CustomListWidgetMulItem::slot_dealEnterButtonClick()
{
    emit signal_enterButtonClick(this);
}

// An accepted event does not go on to the parent widget, which is how the list below never sees
// the press.
void CustomListWidgetMulItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CustomListWidgetMulItem::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

// Any mouse button counts here, as the event's button is not looked at.
void CustomListWidgetMulItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit signal_itemDoubleClicked(this);
}

// ---------------------------------------------------------------------------

const QString CustomListWidgetItem::WarningImage = ListImages + QStringLiteral("pathWarning.png");

// Builds the row with its delete button hidden and no warning set. Text and path are filled in
// afterwards by setDisplayInfo() and setValueInfo().
CustomListWidgetItem::CustomListWidgetItem(QWidget *parent) : QWidget(parent)
{
    m_warningButton = new QToolButton(this);
    m_warningButton->setFixedSize(20, 20);
    m_warningButton->setContentsMargins(0, 0, 6, 0);
    m_warningButton->setStyleSheet(QStringLiteral("border:none"));

    m_displayLabel = new QLabel(this);
    m_displayLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Dark on the list's light rows, as the device list's rows: the program
    // sheet's light text would vanish there.
    m_displayLabel->setStyleSheet(QStringLiteral("color: rgb(0,0,0);"));

    m_deleteButton = new QToolButton(this);
    m_deleteButton->setMinimumWidth(15);
    m_deleteButton->setMaximumWidth(17);
    m_deleteButton->setStyleSheet(QStringLiteral("QToolButton{border-image:url(%1trash_normal.png);}"
                                                 "QToolButton:hover{border-image:url(%1trash_hover.png);}"
                                                 "QToolButton:pressed{border-image:url(%1trash_pressed.png);}")
                                      .arg(ListImages));
    // Hidden until the pointer enters the row. A hidden widget takes no room in the layout, so the
    // name has the full width until then.
    m_deleteButton->hide();
    connect(m_deleteButton, &QToolButton::clicked, this, &CustomListWidgetItem::slot_deleteItem);

    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(m_warningButton);
    m_layout->addWidget(m_displayLabel);
    m_layout->addWidget(m_deleteButton);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(10, 0, 20, 0);
}

void CustomListWidgetItem::setDisplayInfo(const QString &text)
{
    m_displayLabel->setText(text);
}

QString CustomListWidgetItem::displayInfo() const
{
    return m_displayLabel->text();
}

// The value is the project path that a click sends out. It also becomes the tool tip, so the full
// path can be read where the row shows only a name.
void CustomListWidgetItem::setValueInfo(const QString &value)
{
    m_value = value;
    setToolTip(value);
}

// True means that the warning is shown, in spite of the name. The button itself stays visible
// either way, merely without a picture, so names line up in rows with and without a warning.
void CustomListWidgetItem::setValidIcon(bool warn)
{
    m_warning = warn;
    m_warningButton->setIcon(warn ? QIcon(WarningImage) : QIcon());
    m_warningButton->setStyleSheet(QStringLiteral("border:none"));
}

// Taking a plain QEvent is the Qt 5 form of this handler; Qt 6 passes a QEnterEvent, and the
// override would no longer match.
void CustomListWidgetItem::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    m_deleteButton->show();
    QWidget::enterEvent(event);
}

void CustomListWidgetItem::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    m_deleteButton->hide();
    QWidget::leaveEvent(event);
}

// Opens on the press, not on the release. Presses on the name arrive here too, because a plain
// label ignores them, while the tool buttons keep theirs: a click on the trash button does not
// open the project.
void CustomListWidgetItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A copy goes out: opening may make the list anew, and this entry with
    // its path goes before the open has done with it.
    if (event->button() == Qt::LeftButton) {
        const QString path = m_value;
        // Keep this the last step. Once the signal returns the entry may no longer exist, so no
        // member may be touched after it.
        emit signal_notifyProjectPath(this, path);
    }
}

void CustomListWidgetItem::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

// Only asks for the deletion. The row stays until a receiver removes it, for example with
// ListWidgetEx::deleteItem().
void CustomListWidgetItem::slot_deleteItem()
{
    emit signal_notifyDeleteItem(this);
}

// ---------------------------------------------------------------------------

ListWidgetTitle::ListWidgetTitle(const QString &title, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(32);
    // The band's colour comes from the palette, and a child widget paints its palette background
    // only with this switched on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(225, 225, 225));
    setPalette(pal);

    m_titleLabel = new QLabel(title, this);
    // Centred in the band: a 6 px margin above and below leaves less than
    // the line of the text in a 32 px band.
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setContentsMargins(6, 0, 0, 0);
    // Dark text on the light band: the program sheet's light text colour would vanish on it.
    m_titleLabel->setStyleSheet(QStringLiteral("color: rgb(51,51,51);"));

    m_settingsButton = titleButton(this);
    m_settingsButton->setStyleSheet(titleButtonStyle(QStringLiteral("btn_settings_guide")));
    m_settingsButton->hide();
    m_refreshButton = titleButton(this);
    m_refreshButton->setStyleSheet(titleButtonStyle(QStringLiteral("btn_refresh_guide")));
    m_dropDownButton = titleButton(this);
    // Must agree with m_shown, which starts as true; otherwise the first picture would contradict
    // the state that the first click flips.
    changeDropDownBtn(true);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(8);
    row->setContentsMargins(0, 0, 10, 0);
    row->addWidget(m_titleLabel);
    // The stretch takes the free width, which keeps the title at the left and the buttons at the
    // right edge.
    row->addStretch(20);
    row->addWidget(m_refreshButton);
    row->addWidget(m_dropDownButton);

    // Refresh and settings clicks are handed on signal to signal. The fold button goes through a
    // slot, since its click has to change m_shown first.
    connect(m_refreshButton, &QToolButton::clicked, this, &ListWidgetTitle::signal_Refresh);
    connect(m_settingsButton, &QToolButton::clicked, this, &ListWidgetTitle::signal_Setting);
    connect(m_dropDownButton, &QToolButton::clicked, this, &ListWidgetTitle::slot_HideClicked);
}

void ListWidgetTitle::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

QString ListWidgetTitle::title() const
{
    return m_titleLabel->text();
}

void ListWidgetTitle::hideRefIcon()
{
    m_refreshButton->hide();
}

void ListWidgetTitle::setIconVisible(bool visible)
{
    m_settingsButton->setVisible(visible);
    m_refreshButton->setVisible(visible);
    m_dropDownButton->setVisible(visible);
}

// Changes the picture only and leaves m_shown alone. EquipListWidget::slot_ShowList() calls it, so
// the picture follows what the list really does.
void ListWidgetTitle::changeDropDownBtn(bool shown)
{
    m_dropDownButton->setIcon(QIcon());
    m_dropDownButton->setStyleSheet(titleButtonStyle(shown ? QStringLiteral("btn_unfold") : QStringLiteral("btn_fold")));
}

// Flips the state before sending it, so receivers get the new one. The first click turns true into
// false: the list hides, the height drops to 32 and the btn_fold picture appears.
void ListWidgetTitle::slot_HideClicked()
{
    m_shown = !m_shown;
    emit signal_HideShow(m_shown);
}

// ---------------------------------------------------------------------------

ListWidgetEx::ListWidgetEx(QWidget *parent) : QListWidget(parent)
{
    // The colours must be set before setStyle() reads them, as a default QColor is invalid and
    // would be written into the sheet as black.
    initstyle();
    setStyle();
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFocusPolicy(Qt::NoFocus);
}

// Deletes the rows while the list is still whole.
ListWidgetEx::~ListWidgetEx()
{
    clearAllItems();
}

void ListWidgetEx::initstyle()
{
    m_bgNormal = QColor(245, 245, 245);
    m_bgHover = QColor(235, 235, 235);
    m_bgPressed = QColor(235, 235, 235);
    m_font = QColor(0, 0, 0);
    m_fontFragment.clear();
}

// Writes the whole sheet anew from the stored colours, as setStyleSheet() replaces the earlier
// one. Each colour setter therefore stores its value first and then calls this.
void ListWidgetEx::setStyle()
{
    const QString f = m_fontFragment;
    setStyleSheet(QStringLiteral("QListWidget{background:") + fromColorToStr(m_bgNormal) + QStringLiteral("; ") + f
                  + QStringLiteral("}QListWidget:pressed{border:none;}QListWidget::item:hover {background:")
                  + fromColorToStr(m_bgHover) + QStringLiteral(";") + f
                  + QStringLiteral("}QListWidget::item:selected {background:") + fromColorToStr(m_bgPressed)
                  + QStringLiteral(";") + f + QStringLiteral("}"));
}

// An opaque colour gives the short form, so 245, 245, 245 becomes #f5f5f5. With an alpha of 128
// the same colour becomes #80f5f5f5, the alpha standing first as Qt style sheets read it.
QString ListWidgetEx::fromColorToStr(const QColor &colour)
{
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

void ListWidgetEx::setBgNormalColor(const QColor &colour)
{
    m_bgNormal = colour;
    setStyle();
}

void ListWidgetEx::setBgHoverColor(const QColor &colour)
{
    m_bgHover = colour;
    setStyle();
}

void ListWidgetEx::setBgPressedColor(const QColor &colour)
{
    m_bgPressed = colour;
    setStyle();
}

// The font family comes in together with the colour. Until this is called the fragment is empty,
// and the list's own sheet says nothing about text.
void ListWidgetEx::setFontColor(const QColor &colour)
{
    m_font = colour;
    m_fontFragment = QStringLiteral("color:") + fromColorToStr(colour) + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";");
    setStyle();
}

// Appends a recent-project row and returns its widget, so that the caller can go on to set the
// warning icon. The pointer belongs to the list and is good only as long as the row exists.
CustomListWidgetItem *ListWidgetEx::addCustomItem(const QString &displayText, const QString &value)
{
    // Giving the list as parent already appends the item; an addItem() call would be one too many.
    auto *row = new QListWidgetItem(this);
    row->setSizeHint(QSize(0, EquipListWidget::RowHeight)); // the view gives the width
    // Needs no parent, because setItemWidget() below hands it over to the list.
    auto *entry = new CustomListWidgetItem;
    connect(entry, &CustomListWidgetItem::signal_notifyProjectPath, this, &ListWidgetEx::slot_notifyProjectPath);
    connect(entry, &CustomListWidgetItem::signal_notifyDeleteItem, this, &ListWidgetEx::slot_notifyDeleteItem);
    entry->setDisplayInfo(displayText);
    entry->setValueInfo(value);
    entry->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";"));
    setItemWidget(row, entry);
    return entry;
}

// An index outside the list is ignored, so a -1 from getItemIndex() may be passed straight in.
// takeItem() gives up ownership, which is why the item is deleted here.
void ListWidgetEx::deleteItem(int row)
{
    if (row < 0 || row >= count())
        return;
    // The row widget goes with its row.
    delete takeItem(row);
}

void ListWidgetEx::clearAllItems()
{
    while (count() > 0)
        delete takeItem(0);
}

// Searches row by row for the widget, so the answer is right even after earlier rows have gone.
// Gives -1 when the list does not hold it.
int ListWidgetEx::getItemIndex(CustomListWidgetItem *item) const
{
    for (int row = 0; row < count(); ++row) {
        // The parameter hides the method of the same name, hence this->item().
        if (itemWidget(this->item(row)) == item)
            return row;
    }
    return -1;
}

void ListWidgetEx::slot_notifyProjectPath(CustomListWidgetItem *item, const QString &projectPath)
{
    emit signal_notifyProjectPath(item, projectPath);
}

// The row number is looked up at the moment of the click and not stored in the entry, where it
// would go stale with the first deletion above it.
void ListWidgetEx::slot_notifyDeleteItem(CustomListWidgetItem *item)
{
    emit signal_notifydeleteItem(this, item, getItemIndex(item));
}

// ---------------------------------------------------------------------------

EquipListWidget::EquipListWidget(const QString &title, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(ShownHeight);
    m_title = new ListWidgetTitle(title, this);
    m_list = new ListWidgetEx(this);

    auto *column = new QVBoxLayout(this);
    // No margins and no spacing, so that the folded widget is exactly as high as its title bar.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_title);
    column->addWidget(m_list);
    column->addStretch(10);

    // Not placed in the column: it has to lie over the list, not below it. Its position is
    // therefore set by hand in slot_ShowRefAnimation().
    m_overlay = new QWidget(this);
    m_overlay->hide();
    m_overlay->setWindowOpacity(0.9);
    m_overlayText = new QLabel(m_overlay);
    m_overlayText->setAlignment(Qt::Alignment(196));
    m_overlayText->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *movieLabel = new QLabel(m_overlay);
    movieLabel->setAlignment(Qt::AlignCenter);
    // Does not run yet; it is started and stopped along with the overlay.
    m_movie = new QMovie(ListImages + QStringLiteral("Loading_2.gif"), QByteArray(), this);
    movieLabel->setMovie(m_movie);
    auto *overlayColumn = new QVBoxLayout(m_overlay);
    overlayColumn->addWidget(m_overlayText, 4);
    overlayColumn->addWidget(movieLabel, 6);

    connect(m_title, &ListWidgetTitle::signal_HideShow, this, &EquipListWidget::slot_ShowList);
    // A refresh click is only passed on. Showing and stopping the loading animation is up to
    // whoever does the refresh.
    connect(m_title, &ListWidgetTitle::signal_Refresh, this, &EquipListWidget::signal_RefEquipInfo);
    connect(m_title, &ListWidgetTitle::signal_Setting, this, &EquipListWidget::signal_Setting);
}

void EquipListWidget::setTitle(const QString &title)
{
    m_title->setTitle(title);
}

QString EquipListWidget::title() const
{
    return m_title->title();
}

void EquipListWidget::setRefLabelText(const QString &text)
{
    m_overlayText->setText(text);
}

QString EquipListWidget::refLabelText() const
{
    return m_overlayText->text();
}

// Appends a device row and records its widget in m_items, so both stay in the same order. The
// entry's double click and enter button are connected here, before it goes into the list.
void EquipListWidget::addCustomItem(const QStringList &texts, bool withEnterButton)
{
    auto *row = new QListWidgetItem(m_list);
    row->setSizeHint(QSize(0, RowHeight)); // the view gives the width
    auto *entry = new CustomListWidgetMulItem(texts, m_list, withEnterButton);
    connect(entry, &CustomListWidgetMulItem::signal_itemDoubleClicked, this,
            &EquipListWidget::slot_deviceItemDoubleClicked);
    connect(entry, &CustomListWidgetMulItem::signal_enterButtonClick, this, &EquipListWidget::slot_emitSettingData);
    if (withEnterButton)
        entry->hideCheckBox();
    entry->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_list->setItemWidget(row, entry);
    m_items.append(entry);
}

// Takes the entry out of m_items first, since its widget can be looked up only while the row is
// still in the list and the pointer must not outlive it. Rows outside the list are ignored.
void EquipListWidget::removeCustomItem(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    QListWidgetItem *item = m_list->item(row);
    m_items.removeAll(static_cast<CustomListWidgetMulItem *>(m_list->itemWidget(item)));
    delete m_list->takeItem(row);
}

void EquipListWidget::clearAllCustomItems()
{
    // Emptied before the rows go, so that m_items at no time holds pointers to deleted entries.
    m_items.clear();
    while (m_list->count() > 0)
        delete m_list->takeItem(0);
    m_list->clear();
}

void EquipListWidget::setTitleVisiable(bool visible)
{
    m_title->setVisible(visible);
}

void EquipListWidget::setIconVisible(bool visible)
{
    m_title->setIconVisible(visible);
}

void EquipListWidget::hideRefIcon()
{
    m_title->hideRefIcon();
}

void EquipListWidget::hideCheckBox()
{
    for (CustomListWidgetMulItem *item : qAsConst(m_items))
        item->hideCheckBox();
}

bool EquipListWidget::isRefreshAnimationShown() const
{
    // isHidden() tells whether the overlay itself was hidden. isVisible() would also be false
    // whenever the page around it is not on screen.
    return !m_overlay->isHidden();
}

// Folds or unfolds the widget. Equal minimum and maximum fix the height at 135 or 32, so the
// layout around it can neither stretch nor squeeze it.
void EquipListWidget::slot_ShowList(bool show)
{
    m_list->setVisible(show);
    m_title->changeDropDownBtn(show);
    const int height = show ? ShownHeight : FoldedHeight;
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void EquipListWidget::slot_ShowRefAnimation()
{
    // Taken afresh at each call, because the list's place is known only after the layout has run
    // and no layout moves the overlay.
    m_overlay->setGeometry(m_list->geometry());
    m_overlay->show();
    m_overlay->raise();
    m_movie->start();
}

// Does nothing when no animation is shown, so it may be called at the end of every refresh, even
// twice.
void EquipListWidget::slot_StopRefAnimation()
{
    if (m_overlay->isHidden())
        return;
    m_movie->stop();
    m_overlay->hide();
}

void EquipListWidget::slot_emitSettingData(CustomListWidgetMulItem *item)
{
    if (item)
        emit signal_everySetting(item);
}

void EquipListWidget::slot_deviceItemDoubleClicked(CustomListWidgetMulItem *item)
{
    if (item)
        emit signal_itemDoubleClicked(item);
}
