/*
 * Lets the user tick cabinets of the library to add them, and import a cabinet file into that
 * library. AddCabinetForm fills its tree from ManageCabinets and ticks the records that the
 * palette buttons already hold. Its import button opens AddCabinetImportForm, which checks the
 * entries and emits them without closing; AddCabinetForm then calls addCabinet and closes the
 * import form only on success. Accepting the main form emits the ticked records.
 */
#include "cabinetlib/addcabinetform.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/managecabinets.h"

#include "shell/treeviewex.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "programfolder.h"
#include "projectrecords.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

QIcon programIcon()
{
    return QIcon(Startup::programFolder() + QStringLiteral("/Resource/image/Orvanta.ico"));
}

// Letters, digits, underscore, the common ideographs, apostrophe and space.
bool matchesNameRule(const QString &text)
{
    // The anchors and the plus sign make the whole text obey the rule, so one foreign character or
    // an empty text fails. Being static, the expression is built once.
    static const QRegularExpression rule(QStringLiteral("^[a-zA-Z0-9_\\x{4e00}-\\x{9fa5}' ]+$"));
    return rule.match(text).hasMatch();
}

} // namespace

// ---- AddCabinetImportForm ----

AddCabinetImportForm::AddCabinetImportForm(QWidget *parent)
    : BareDialog(parent)
    , m_style(CabinetDialogs::globalStyle())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AddCabinetImportForm"));
    setWindowTitle(tr("导入"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_ShowModal, true);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    // on_browsePath calls this to ask for the file; a cancelled dialog gives an empty string.
    m_chooseFile = [](QWidget *owner) {
        return QFileDialog::getOpenFileName(owner, AddCabinetImportForm::tr("箱体配置文件"), QString(),
                                            AddCabinetImportForm::tr("箱体文件") + QStringLiteral(" (*.rcfg)"));
    };
    createUi();
    setStyleSheet(m_style);
}

AddCabinetImportForm::~AddCabinetImportForm() = default;

void AddCabinetImportForm::createUi()
{
    // Placed by hand on a body of its own; the base's row is not used.
    okButton()->hide();
    cancelButton()->hide();
    auto *body = new QWidget(this);
    // All positions below are fixed coordinates inside this body, so a control added or enlarged
    // needs its neighbours and this size adjusted by hand.
    body->setFixedSize(350, 212);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body);
    setLayout(column);

    m_makerLabel = new LabelEx(body);
    m_makerLabel->setGeometry(20, 28, 100, 20);
    m_makerBox = new QComboBox(body);
    m_makerBox->setEditable(true);
    // setStyle does not take the style: the box frees it.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_makerBox);
        m_makerBox->setStyle(style);
    }
    m_makerBox->setObjectName(QStringLiteral("ComBoxInMac"));
    m_makerBox->setView(new QListView(m_makerBox));
    m_makerBox->setGeometry(104, 20, 172, 30);
    // Must stay the first entry: setLsCabinets keeps index 0 and replaces everything after it.
    m_makerBox->addItem(QStringLiteral("Others"));
    m_makerBox->setCurrentIndex(0);
    connect(m_makerBox, QOverload<int>::of(&QComboBox::activated), this, &AddCabinetImportForm::on_comboBoxActivated);
    m_nameLabel = new LabelEx(body);
    m_nameLabel->setGeometry(20, 72, 100, 20);
    m_nameEdit = new LineEditEx(body);
    m_nameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_nameEdit->setGeometry(104, 60, 172, 30);
    m_fileLabel = new LabelEx(body);
    m_fileLabel->setGeometry(20, 116, 100, 20);
    m_fileEdit = new LineEditEx(body);
    // Without focus the field takes no typing, so the path comes from on_browsePath.
    m_fileEdit->setFocusPolicy(Qt::NoFocus);
    m_fileEdit->setGeometry(104, 111, 172, 30);
    auto *browse = new QPushButton(body);
    browse->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    Controls::setBrowsePicture(browse);
    browse->setGeometry(286, 111, 30, 30);
    connect(browse, &QPushButton::clicked, this, &AddCabinetImportForm::on_browsePath);
    auto *separatorLine = new LabelEx(body);
    separatorLine->setGeometry(0, 158, 350, 2);
    separatorLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    m_okBtn = new PushButtonEx(body);
    m_okBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_okBtn->setGeometry(162, 170, 70, 30);
    // Goes to on_accept rather than to accept, so that the form stays open until the entries pass
    // and the cabinet is added.
    connect(m_okBtn, &QPushButton::clicked, this, &AddCabinetImportForm::on_accept);
    m_cancelBtn = new PushButtonEx(body);
    m_cancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cancelBtn->setGeometry(258, 170, 70, 30);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last, as it sets the text of labels and buttons that must exist by then.
    updateLanguage();
}

void AddCabinetImportForm::updateLanguage()
{
    m_makerLabel->setText(tr("制造商"));
    m_nameLabel->setText(tr("箱体名称"));
    m_fileLabel->setText(tr("箱体文件"));
    m_okBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
}

void AddCabinetImportForm::setLsCabinets(const QList<CabinetData *> &cabinets)
{
    m_cabinets = cabinets;
    // Removing index 1 moves the later entries up, so repeating it empties the list behind the
    // first entry: with four entries it runs three times.
    while (m_makerBox->count() > 1)
        m_makerBox->removeItem(1);
    for (const CabinetData *record : cabinets) {
        // Adds each maker once, however many cabinets it has. The comparison respects case, so
        // "Abc" and "ABC" become two entries.
        if (m_makerBox->findText(record->getFactory(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            m_makerBox->addItem(record->getFactory());
    }
}

void AddCabinetImportForm::on_browsePath()
{
    const QString file = m_chooseFile ? m_chooseFile(this) : QString();
    // After a cancelled choice the path picked earlier stays in place.
    if (!file.isEmpty())
        m_fileEdit->setText(file);
}

// Checks maker, name and file in that order and stops at the first failure with one warning,
// leaving the form open. Passing the checks only emits the data; whether the form closes is up to
// the receiver.
void AddCabinetImportForm::on_accept()
{
    const QString maker = m_makerBox->currentText().trimmed();
    if (maker.isEmpty()) {
        m_makerBox->removeItem(m_makerBox->currentIndex());
        CabinetDialogs::warning(this, tr("请选择制造商!"));
        return;
    }
    if (!matchesNameRule(maker)) {
        m_makerBox->removeItem(m_makerBox->currentIndex());
        CabinetDialogs::warning(this, tr("制造商名称只能为数字、字母、下划线、空格!"));
        return;
    }
    const QString name = m_nameEdit->text().trimmed();
    if (name.isEmpty()) {
        CabinetDialogs::warning(this, tr("箱体名称不能为空!"));
        return;
    }
    if (!matchesNameRule(name)) {
        CabinetDialogs::warning(this, tr("箱体名称只能为数字、字母、下划线、空格!"));
        return;
    }
    if (m_fileEdit->text().isEmpty()) {
        CabinetDialogs::warning(this, tr("箱体文件不能为空!"));
        return;
    }
    // isFile is false for a folder as well as for a missing path, so both are refused here.
    if (!QFileInfo(m_fileEdit->text()).isFile()) {
        CabinetDialogs::warning(this, tr("箱体文件不存在!"));
        return;
    }
    // The connected slot runs inside this call and calls accept() on this form when the library
    // took the cabinet. After any other result the form stays open with the entries as they were,
    // ready to be corrected.
    emit notifyCabinetData(m_makerBox->currentText(), m_nameEdit->text(), m_fileEdit->text());
}

// ---- AddCabinetForm ----

AddCabinetForm::AddCabinetForm(QWidget *parent)
    : BareDialog(parent)
    , m_style(CabinetDialogs::globalStyle())
{
    CabinetDialogs::tellDamagedLibraryOnShow(this);
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_ShowModal, true);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    // initDialog must run first: the next two calls find the body it creates by object name and
    // make their controls its children.
    initDialog();
    createTreeView();
    createButton();
    setStyleSheet(m_style);
}

AddCabinetForm::~AddCabinetForm() = default;

void AddCabinetForm::initDialog()
{
    okButton()->hide();
    cancelButton()->hide();
    auto *body = new QWidget(this);
    // This name is the key by which createTreeView and createButton find the body, so it must be
    // changed in all three places together.
    body->setObjectName(QStringLiteral("AddCabinetFormBody"));
    body->setFixedSize(510, 400);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body);
    setLayout(column);
}

void AddCabinetForm::createTreeView()
{
    QWidget *body = findChild<QWidget *>(QStringLiteral("AddCabinetFormBody"));
    m_tree = new TreeViewEx(body);
    m_tree->setGeometry(30, 18, 450, 260);
}

void AddCabinetForm::createButton()
{
    QWidget *body = findChild<QWidget *>(QStringLiteral("AddCabinetFormBody"));
    m_importBtn = new PushButtonEx(body);
    m_okBtn = new PushButtonEx(body);
    m_cancelBtn = new PushButtonEx(body);
    for (PushButtonEx *button : {m_importBtn, m_okBtn, m_cancelBtn})
        button->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_importBtn->setGeometry(418, 295, 60, 20);
    m_okBtn->setGeometry(324, 358, 70, 30);
    m_cancelBtn->setGeometry(418, 358, 70, 30);
    connect(m_importBtn, &QPushButton::clicked, this, &AddCabinetForm::on_importClicked);
    // Connected to this class's own accept, which may refuse to close when nothing is ticked.
    connect(m_okBtn, &QPushButton::clicked, this, &AddCabinetForm::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    updateLanguage();
}

void AddCabinetForm::updateLanguage()
{
    m_importBtn->setText(tr("导入"));
    m_okBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
    // The import form exists only after the first click on the import button.
    if (m_import)
        m_import->updateLanguage();
}

void AddCabinetForm::setLsCabinetToolButtons(const QList<QWidget *> &buttons)
{
    // Stored before the tree is filled, because readCabinetList compares each record with these
    // buttons to set its tick.
    m_paletteButtons = buttons;
    readCabinetList();
}

void AddCabinetForm::readCabinetList()
{
    m_library = ManageCabinets::getInstance()->getCabinets();
    if (!m_library.isEmpty())
        m_tree->removeAllItem();
    // The ticks are worked out from the palette buttons, so a reload after an import sets them
    // anew and does not carry over what was ticked by hand in the meantime.
    for (CabinetData *record : qAsConst(m_library)) {
        addTreeViewItem(record->getFactory(), record->getCabinet(), record,
                        CabinetDialogs::paletteHolds(m_paletteButtons, record) ? Qt::Checked : Qt::Unchecked);
    }
}

// The row is built from the record and the tick state; maker and cabinet name are not taken from
// the first two arguments.
void AddCabinetForm::addTreeViewItem(const QString &, const QString &, CabinetData *record, Qt::CheckState state)
{
    CabinetDialogs::addCabinetRow(m_tree, record, state, QColor(255, 255, 255), true);
}

void AddCabinetForm::on_importClicked()
{
    // Built on the first click and kept as a child of this form. The connection belongs inside
    // this block: made on every click, it would call addCabinet several times for one
    // confirmation.
    if (!m_import) {
        m_import = new AddCabinetImportForm(this);
        m_import->setLsCabinets(m_library);
        connect(m_import, &AddCabinetImportForm::notifyCabinetData, this, &AddCabinetForm::on_notifyCabinetData);
    }
    // Blocks while the import form is open; on_notifyCabinetData runs during this call. Cancelling
    // gives Rejected, and the tree is left alone.
    if (m_import->exec() == QDialog::Accepted)
        readCabinetList();
}

// Turns the result code of addCabinet into what the user sees: 0 closes the import form, while the
// others warn and leave it open for another try.
void AddCabinetForm::on_notifyCabinetData(const QString &makerName, const QString &cabinetName, const QString &filePath)
{
    const int code = ManageCabinets::getInstance()->addCabinet(makerName, cabinetName, filePath);
    switch (code) {
    case 0:
        // This ends the exec() in on_importClicked, but that call returns only after this slot has
        // finished, so the save result is reported before the tree is reloaded.
        if (m_import)
            m_import->accept();
        CabinetDialogs::reportLibrarySave(this, ManageCabinets::getInstance()->libraryError().isEmpty());
        return;
    case 1:
        CabinetDialogs::warning(this, tr("参数错误！"));
        return;
    case 2: {
        // A copy the library folder did not take says why.
        const QString reason = ManageCabinets::getInstance()->lastPackageError();
        CabinetDialogs::warning(this, reason.isEmpty() ? tr("文件错误！") : tr("文件错误！") + QLatin1Char('\n') + reason);
        return;
    }
    // Every code other than 0, 1 and 2 is reported as a maker and cabinet name already in use.
    default:
        CabinetDialogs::warning(this, tr("制造商和箱体名称不能相同"));
        return;
    }
}

void AddCabinetForm::on_ManageCabinet()
{
    // Has no parent and its pointer is not kept, so the delete-on-close attribute is what frees
    // it. show() returns at once, without waiting for the window to close.
    auto *manager = new CabinetManageFrame(nullptr);
    manager->setAttribute(Qt::WA_DeleteOnClose);
    manager->show();
}

// Overrides the dialog's accept, so confirming with nothing ticked only warns and keeps the form
// open.
void AddCabinetForm::accept()
{
    m_ticked = CabinetDialogs::checkedRecords(m_tree);
    if (m_ticked.isEmpty()) {
        CabinetDialogs::warning(this, tr("请添加箱体!"));
        return;
    }
    // Emitted before the dialog closes, so directly connected receivers have handled the records
    // by the time exec() returns to its caller.
    emit signal_notifyAddCabine(m_ticked);
    // The class name is needed: a plain accept() would call this method again without end.
    QDialog::accept();
}
