#include "panels/cabinetadvanceinfoframe.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "hovertables.h"
#include "readfiletostring.h"
#include "toolbuttons.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

constexpr int Spacing = 10;
constexpr int TopMargin = 8;
constexpr int FrameWidth = 316;
constexpr int FlashHeightLimit = 350;
constexpr int NoteWrapWidth = 110;
constexpr int FlashNoteWidth = 268;
constexpr int RowSpacing = 10;

QPushButton *smallButton(QWidget *parent, const char *objectName, const char *picture)
{
    auto *button = new QPushButton(parent);
    button->setFixedSize(20, 20);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;border-image:url(:/Resource/Image/righttable/%1.png);}")
                              .arg(QLatin1String(picture)));
    return button;
}

LabelEx *title(QWidget *parent)
{
    auto *label = new LabelEx(parent);
    label->setFixedWidth(100);
    label->setFixedHeight(Controls::lineHeight(label, 20));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// ----------------------------------------------- ScannerCardProtocolVersionInfo

ScannerCardProtocolVersionInfo::ScannerCardProtocolVersionInfo(QWidget *parent)
    : QFrame(parent)
{
    m_kind = new LabelEx(this);
    m_kind->setFixedSize(50, Controls::lineHeight(m_kind, 20));
    m_kind->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_versionCaption = new LabelEx(this);
    m_versionCaption->setFixedSize(50, Controls::lineHeight(m_versionCaption, 20));
    m_versionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_version = new LabelEx(this);
    m_version->setFixedSize(110, Controls::lineHeight(m_version, 20));
    m_noteCaption = new LabelEx(this);
    m_noteCaption->setFixedSize(50, Controls::lineHeight(m_noteCaption, 20));
    m_noteCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_note = new QLabel(this);
    m_note->setProperty("ProgramVersionValueLabel", true);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->setContentsMargins(40, 0, 0, 0);
    auto *first = new QHBoxLayout;
    first->setSpacing(0);
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(m_kind);
    first->addSpacing(20);
    first->addWidget(m_versionCaption);
    first->addSpacing(10);
    first->addWidget(m_version);
    first->addStretch();
    auto *second = new QHBoxLayout;
    second->setSpacing(0);
    second->setContentsMargins(70, 0, 0, 0);
    second->addWidget(m_noteCaption);
    second->addSpacing(10);
    second->addWidget(m_note);
    second->addStretch();
    column->addLayout(first);
    column->addLayout(second);
    column->addStretch();
    updateLanguage();
}

ScannerCardProtocolVersionInfo::~ScannerCardProtocolVersionInfo()
{
    delete m_kind;
    m_kind = nullptr;
    delete m_versionCaption;
    m_versionCaption = nullptr;
    delete m_version;
    m_version = nullptr;
    delete m_noteCaption;
    m_noteCaption = nullptr;
    delete m_note;
    m_note = nullptr;
}

void ScannerCardProtocolVersionInfo::setProtocolVersionText(const QString &text)
{
    m_kind->setText(text);
}

void ScannerCardProtocolVersionInfo::setFirmwareVersionText(const QString &text)
{
    m_version->setText(text);
}

void ScannerCardProtocolVersionInfo::setPorgramVersionText(const QString &text)
{
    m_note->setText(text);
    m_note->setFixedWidth(NoteWrapWidth);
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignTop);
}

void ScannerCardProtocolVersionInfo::updateLanguage()
{
    m_versionCaption->setText(tr("版本"));
    m_noteCaption->setText(tr("备注"));
    Controls::fitTextColumn({m_versionCaption, m_noteCaption}, 50);
}

int ScannerCardProtocolVersionInfo::neededHeight() const
{
    const int note = m_note->text().isEmpty() ? 0 : m_note->heightForWidth(m_note->width());
    return m_versionCaption->height() + 10 + qMax(m_noteCaption->height(), note);
}

QString ScannerCardProtocolVersionInfo::kindText() const
{
    return m_kind->text();
}

QString ScannerCardProtocolVersionInfo::versionText() const
{
    return m_version->text();
}

QString ScannerCardProtocolVersionInfo::noteText() const
{
    return m_note->text();
}

// ------------------------------------------------------ CabinetAdvanceInfoFrame

CabinetAdvanceInfoFrame::CabinetAdvanceInfoFrame(QWidget *parent)
    : QFrame(parent)
{
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(QStringLiteral(
        ".CabinetAdvanceInfoFrame{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    buildUI();
}

CabinetAdvanceInfoFrame::~CabinetAdvanceInfoFrame() = default;

ToolButtonCombine *CabinetAdvanceInfoFrame::makeToggle(int width)
{
    auto *toggle = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
    toggle->setFixedSize(width, 30);
    toggle->setImageSize(25);
    toggle->setUISpace(5);
    toggle->setObjectName(QStringLiteral("MoreToolBtn"));
    toggle->getLeftImageLabel()->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
    toggle->getRightTextLabel()->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
    toggle->setStyleSheet(m_globalStyle);
    toggle->getLeftImageLabel()->setStyleSheet(m_globalStyle);
    toggle->getRightTextLabel()->setStyleSheet(m_globalStyle);
    return toggle;
}

void CabinetAdvanceInfoFrame::buildUI()
{
    // Version row.
    m_versionTitle = title(this);
    m_versionValue = new LabelEx(this);
    m_versionValue->setFixedWidth(65);
    m_versionValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_versionValue->setText(QStringLiteral("----"));
    m_refresh = smallButton(this, "rightTabRefreshBtn", "btn_refresh");
    m_readBack = smallButton(this, "rightTabDownloadBtn", "btn_download");
    m_upgrade = smallButton(this, "rightTabUploadBtn", "btn_upload");
    connect(m_refresh, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_refreshBtnClicked);
    connect(m_readBack, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_downLoadBtnClicked);
    connect(m_upgrade, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_updateBtnClicked);
    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(0);
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionRow->addWidget(m_versionTitle);
    versionRow->addSpacing(16);
    versionRow->addWidget(m_versionValue);
    versionRow->addSpacing(20);
    versionRow->addWidget(m_refresh);
    versionRow->addSpacing(10);
    versionRow->addWidget(m_readBack);
    versionRow->addSpacing(10);
    versionRow->addWidget(m_upgrade);
    versionRow->addStretch();

    // "更多" toggle, hidden until versions arrive.
    m_moreToggle = makeToggle(220);
    connect(m_moreToggle, &QToolButton::clicked, this, &CabinetAdvanceInfoFrame::slot_moreContentShow);
    auto *moreRow = new QHBoxLayout;
    moreRow->setSpacing(0);
    moreRow->setContentsMargins(44, 0, 0, 0);
    moreRow->addWidget(m_moreToggle);
    moreRow->addStretch();
    m_moreToggle->hide();

    m_rowsArea = new QFrame(this);
    m_rowsArea->setFrameShape(QFrame::NoFrame);
    m_rowsArea->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn = new QVBoxLayout(m_rowsArea);
    m_rowsColumn->setSpacing(RowSpacing);
    m_rowsColumn->setContentsMargins(10, 0, 0, 0);

    m_separator = new QLabel(this);
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    m_separator->hide();
    auto *separatorRow = new QHBoxLayout;
    separatorRow->setSpacing(0);
    separatorRow->setContentsMargins(20, 0, 20, 0);
    separatorRow->addWidget(m_separator);

    m_serialTitle = title(this);
    m_serialValue = new LabelEx(this);
    m_serialValue->setFixedWidth(100);
    m_serialValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_serialValue->setText(QStringLiteral("----"));
    m_serialRefresh = smallButton(this, "rightTabRefreshBtn", "btn_refresh");
    connect(m_serialRefresh, &QPushButton::clicked, this, &CabinetAdvanceInfoFrame::slot_readFlashInfo);
    auto *serialRow = new QHBoxLayout;
    serialRow->setSpacing(0);
    serialRow->setContentsMargins(0, 0, 0, 0);
    serialRow->addWidget(m_serialTitle);
    serialRow->addSpacing(16);
    serialRow->addWidget(m_serialValue);
    serialRow->addSpacing(45);
    serialRow->addWidget(m_serialRefresh);
    serialRow->addStretch();

    m_flashToggle = makeToggle(200);
    connect(m_flashToggle, &QToolButton::clicked, this, &CabinetAdvanceInfoFrame::slot_flashIDContentShow);
    auto *flashRow = new QHBoxLayout;
    flashRow->setSpacing(0);
    flashRow->setContentsMargins(20, 0, 0, 0);
    flashRow->addWidget(m_flashToggle);
    flashRow->addStretch();

    m_flashNote = new QLabel(this);
    m_flashNote->setObjectName(QStringLiteral("FlashNoteLabel"));
    m_flashNote->setWordWrap(true);
    m_flashNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_flashNote->setFixedWidth(FlashNoteWidth);
    m_flashNote->hide();
    auto *noteRow = new QHBoxLayout;
    noteRow->setSpacing(0);
    noteRow->setContentsMargins(28, 0, 0, 0);
    noteRow->addWidget(m_flashNote);
    noteRow->addStretch();

    m_flashArea = new QFrame(this);
    m_flashArea->setFrameShape(QFrame::NoFrame);
    m_flashColumn = new QVBoxLayout(m_flashArea);
    m_flashColumn->setSpacing(0);
    m_flashColumn->setContentsMargins(28, 0, 0, 0);

    auto *main = new QVBoxLayout(this);
    main->setSpacing(Spacing);
    main->setContentsMargins(0, TopMargin, 5, 0);
    main->addLayout(versionRow);
    main->addLayout(moreRow);
    main->addWidget(m_rowsArea);
    main->addLayout(separatorRow);
    main->addLayout(serialRow);
    main->addLayout(flashRow);
    main->addLayout(noteRow);
    main->addWidget(m_flashArea);
    main->addStretch();

    m_fixedPartHeight = 4 * Spacing + TopMargin;
    m_rowsArea->hide();
    m_rowsArea->setFixedHeight(0);
    m_flashArea->hide();
    m_flashArea->setFixedHeight(0);
    setFixedWidth(FrameWidth);
    updateLanguage();
    setContentHeight();
}

int CabinetAdvanceInfoFrame::titleHeight() const
{
    return m_versionTitle->height();
}

void CabinetAdvanceInfoFrame::setContentHeight()
{
    int h = m_fixedPartHeight + m_versionTitle->height() + m_rowsArea->height() + m_separator->height()
        + m_serialTitle->height() + m_flashToggle->height() + m_flashArea->height();
    if (!m_flashNote->isHidden())
        h += Spacing + m_flashNote->height();
    if (!m_moreToggle->isHidden())
        h += 20 + m_moreToggle->height();
    setFixedHeight(h);
    emit signal_cabinetAdvanceHeight(h);
}

int CabinetAdvanceInfoFrame::noteLineCount(int textWidth)
{
    if (textWidth <= 0)
        return 0;
    return (textWidth + NoteWrapWidth - 1) / NoteWrapWidth;
}

void CabinetAdvanceInfoFrame::setFirmwareInfo(const QList<ScannerBoardFirmwareInfo> &info)
{
    initProtocolContentFrame(info);
}

void CabinetAdvanceInfoFrame::initProtocolContentFrame(QList<ScannerBoardFirmwareInfo> info)
{
    qDeleteAll(m_rows);
    m_rows.clear();
    // The row layouts stay in the column after their rows are gone.
    while (QLayoutItem *item = m_rowsColumn->takeAt(0))
        delete item;
    m_rowsArea->setFixedHeight(0);
    m_rowCount = info.size();
    if (m_rowCount >= 1)
        m_moreToggle->show();
    m_rowsHeight = 0;
    for (const ScannerBoardFirmwareInfo &entry : info) {
        auto *row = new ScannerCardProtocolVersionInfo(m_rowsArea);
        row->setContentsMargins(0, 0, 0, 0);
        QString note = entry.remark;
        note.replace(QLatin1Char('_'), QLatin1Char(' '));
        row->setProtocolVersionText(entry.type);
        row->setFirmwareVersionText(entry.version);
        row->setPorgramVersionText(note);
        m_rows << row;
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(row);
        line->addStretch();
        m_rowsColumn->addLayout(line);
        m_rowsHeight += RowSpacing + row->neededHeight();
        if (m_rowsOpen)
            m_rowsArea->setFixedHeight(m_rowsHeight);
        if (entry.type == QLatin1String("MCU"))
            m_versionValue->setText(entry.version);
    }
    setContentHeight();
}

void CabinetAdvanceInfoFrame::setSerialNumber(const QString &text)
{
    m_serialValue->setText(text);
}

void CabinetAdvanceInfoFrame::setProtocolVersion(const QString &text)
{
    m_versionValue->setText(text);
}

QString CabinetAdvanceInfoFrame::versionValue() const
{
    return m_versionValue->text();
}

QString CabinetAdvanceInfoFrame::serialValue() const
{
    return m_serialValue->text();
}

void CabinetAdvanceInfoFrame::setToggleOpenLook(ToolButtonCombine *toggle, bool open)
{
    QLabel *image = toggle->getLeftImageLabel();
    image->setObjectName(open ? QStringLiteral("MoreToolBtnOpenImageLabel")
                              : QStringLiteral("MoreToolBtnCloseImageLabel"));
    image->setStyleSheet(m_globalStyle);
}

void CabinetAdvanceInfoFrame::slot_moreContentShow()
{
    if (!m_moreToggle)
        return;
    const bool wasOpen = m_rowsOpen;
    m_rowsOpen = !m_rowsOpen;
    if (wasOpen) {
        m_rowsArea->hide();
        m_rowsArea->setFixedHeight(0);
    } else {
        m_rowsArea->show();
        m_rowsArea->setFixedHeight(m_rowsHeight);
    }
    setToggleOpenLook(m_moreToggle, !wasOpen);
    setContentHeight();
}

int CabinetAdvanceInfoFrame::flashAreaHeight() const
{
    return qMin(FlashHeightLimit, 30 * m_moduleRows + 36);
}

void CabinetAdvanceInfoFrame::slot_flashIDContentShow()
{
    const bool wasOpen = m_flashOpen;
    m_flashOpen = !m_flashOpen;
    if (wasOpen || !m_flashInfoPresent) {
        // Without module information an open section says why it is empty
        // rather than leaving a blank space.
        m_flashArea->hide();
        m_flashArea->setFixedHeight(0);
        showFlashNote(!wasOpen);
    } else {
        showFlashNote(false);
        m_flashArea->show();
        m_flashArea->setFixedSize(296, flashAreaHeight());
    }
    setToggleOpenLook(m_flashToggle, !wasOpen);
    setContentHeight();
}

void CabinetAdvanceInfoFrame::showFlashNote(bool show)
{
    if (show)
        m_flashNote->setFixedHeight(m_flashNote->heightForWidth(FlashNoteWidth));
    m_flashNote->setVisible(show);
}

void CabinetAdvanceInfoFrame::setShowFlashIDInfo()
{
    showFlashNote(false);
    m_flashArea->show();
    m_flashArea->setFixedSize(296, flashAreaHeight());
    setContentHeight();
}

void CabinetAdvanceInfoFrame::setHideFlashIDInfo()
{
    m_flashArea->hide();
    m_flashArea->setFixedHeight(0);
    // Hidden because the read found no modules: an open section says so.
    showFlashNote(m_flashOpen);
    setContentHeight();
}

void CabinetAdvanceInfoFrame::setMapSerialNumber(const QMap<int, QString> &map)
{
    m_serialMap = map;
    initFlashIDFrame(m_moduleRows, m_moduleColumns);
}

void CabinetAdvanceInfoFrame::initFlashIDFrame(int rows, int columns)
{
    if (m_grid) {
        qDeleteAll(m_items);
        m_items.clear();
        delete m_grid;
        m_grid = nullptr;
    }
    while (QLayoutItem *item = m_flashColumn->takeAt(0))
        delete item;
    rows = qMax(0, rows);
    columns = qMax(0, columns);
    m_grid = new KVTableWidget(m_flashArea);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setStretchLastSection(true);
    m_grid->setFixedSize(266, qMin(FlashHeightLimit, 30 * rows + 36));
    m_grid->setColumnCount(columns);
    m_grid->setRowCount(rows);
    m_grid->horizontalHeader()->setFixedHeight(20);
    m_grid->verticalHeader()->setFixedWidth(20);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (QScrollBar *bar : {m_grid->verticalScrollBar(), m_grid->horizontalScrollBar()}) {
        bar->setEnabled(true);
        bar->setObjectName(QStringLiteral("TableWidgetScrollBar"));
        bar->setStyleSheet(m_globalStyle);
    }
    for (int r = 0; r < rows; ++r)
        m_grid->setRowHeight(r, 30);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnWidth(c, 120);
    // Column by column: the entry with key c * rows + r lands in (r, c).
    int k = 0;
    const int entries = m_serialMap.size();
    for (int c = 0; c < columns && k < entries; ++c) {
        for (int r = 0; r < rows && k < entries; ++r) {
            auto *item = new QTableWidgetItem(m_serialMap.value(k));
            item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(r, c, item);
            m_items << item;
            ++k;
        }
    }
    m_flashColumn->addWidget(m_grid);
    m_flashColumn->addStretch();
    setContentHeight();
    m_serialMap.clear();
}

void CabinetAdvanceInfoFrame::updateLanguage()
{
    m_versionTitle->setText(tr("程序版本"));
    m_refresh->setToolTip(tr("刷新设备"));
    m_readBack->setToolTip(tr("下载"));
    m_upgrade->setToolTip(tr("升级"));
    m_moreToggle->setText(tr("更多"));
    m_flashToggle->setText(tr("灯板详情"));
    m_flashNote->setText(tr("没有读到灯板信息：只有智能灯板组成的箱体才有灯板详情。请点击流水号旁的刷新按钮读取。"));
    if (!m_flashNote->isHidden()) {
        showFlashNote(true);
        setContentHeight();
    }
    m_serialTitle->setText(tr("流水号"));
    // The two titles share a column as wide as the language's longer one;
    // the values beside them give back what it takes beyond 100.
    const int column = Controls::fitTextColumn({m_versionTitle, m_serialTitle}, 100);
    m_versionValue->setFixedWidth(qMax(50, 65 - (column - 100)));
    m_serialValue->setFixedWidth(qMax(70, 100 - (column - 100)));
    m_versionValue->setText(m_versionValue->text());
    m_serialValue->setText(m_serialValue->text());
    m_serialRefresh->setToolTip(tr("刷新设备"));
    for (ScannerCardProtocolVersionInfo *row : qAsConst(m_rows))
        row->updateLanguage();
}
