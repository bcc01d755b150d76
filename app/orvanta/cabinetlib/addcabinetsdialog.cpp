/*
 * Lets the user pick one cabinet type and a grid size, and turns both into a ScreenCreateParam
 * when the dialog is accepted. The upper frame holds the type choice and the lower one columns and
 * rows; the selected type's pixel size flows from the first to the second through a signal. The
 * selection frame must therefore be built first. The result is written in accept alone, so after a
 * cancel pcreateParam still returns what setPcreateParam stored.
 */
#include "cabinetlib/addcabinetsdialog.h"
#include "controlsutil.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabinetselectionframe.h"

#include "projectrecords.h"
#include "uifont.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {
// A separator 2 px high; the parent given here owns it.
QFrame *line(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFixedHeight(2);
    frame->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return frame;
}
} // namespace

AddCabinetsDialog::AddCabinetsDialog(QWidget *parent)
    : BareDialog(parent)
{
    CabinetDialogs::tellDamagedLibraryOnShow(this);
    m_selectionTitle = new QLabel(this);
    // Tall enough for the language's letters, descenders included.
    m_selectionTitle->setFixedSize(200, Controls::lineHeight(m_selectionTitle, 20));
    m_selectionTitle->setProperty("NormalLabel", true);
    // Has to run before createScreenSizeFrameUI, which connects to m_selection and reads its
    // current size.
    createCoopFrameUI();
    m_sizeTitle = new QLabel(this);
    m_sizeTitle->setProperty("NormalLabel", true);
    createScreenSizeFrameUI();

    auto *selectionPage = new QVBoxLayout;
    selectionPage->setSpacing(0);
    selectionPage->setContentsMargins(10, 0, 0, 0);
    selectionPage->addWidget(m_selectionContainer);
    auto *sizePage = new QVBoxLayout;
    sizePage->setSpacing(0);
    sizePage->setContentsMargins(10, 0, 0, 0);
    sizePage->addWidget(m_size);
    sizePage->addStretch();

    auto *pages = new QVBoxLayout;
    pages->setSpacing(16);
    pages->setContentsMargins(24, 16, 24, 16);
    pages->addWidget(m_selectionTitle);
    pages->addLayout(selectionPage);
    pages->addWidget(m_sizeTitle);
    pages->addLayout(sizePage);

    auto *outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(line(this));
    outer->addLayout(pages);
    outer->addWidget(line(this));
    setLayout(outer);

    CabinetDialogs::setupTitleBar(this, tr("关闭"));
    createBtnFrameUI();
    for (QPushButton *button : {okButton(), cancelButton()})
        button->setFixedSize(70, 30);
    CabinetDialogs::setButtonClass(okButton(), QStringLiteral("Active"));
    CabinetDialogs::setButtonClass(cancelButton(), QStringLiteral("NoActive"));
    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 20);
    setFixedSize(500, 340);
    // Comes last because it uses the labels, both frames and the buttons without checking most of
    // them for null.
    updateLanguage();
}

void AddCabinetsDialog::createCoopFrameUI()
{
    m_selectionContainer = new QFrame(this);
    m_selectionContainer->setFixedHeight(115);
    m_selectionContainer->setStyleSheet(
        QStringLiteral("background:rgb(33,33,37);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *column = new QVBoxLayout(m_selectionContainer);
    m_selection = new CabinetSelectionFrame(m_selectionContainer);
    column->addStretch();
    column->addWidget(m_selection);
    column->addStretch();
    // Fills the choice while nothing is connected to the frame yet; createScreenSizeFrameUI makes
    // up for that by passing the size on once.
    m_selection->updateComboxData();
}

void AddCabinetsDialog::createScreenSizeFrameUI()
{
    m_size = new CreateScreenSizeFrame(this);
    connect(m_selection, &CabinetSelectionFrame::signal_selectCabinetSizeChanged, m_size,
            &CreateScreenSizeFrame::slot_setScreenSize);
    // The selection was filled before the connect above, so its first size reached no slot.
    // Without this call the size frame would not learn the pixel size until the user picked
    // another type.
    m_size->slot_setScreenSize(QSize(m_selection->getNCurCabinetWidth(), m_selection->getNCurCabinetHeight()));
}

void AddCabinetsDialog::updateComboxData()
{
    if (m_selection)
        m_selection->updateComboxData();
}

void AddCabinetsDialog::updateLanguage()
{
    // Title button 4 is the close button; a missing title bar or button skips the tool tip and
    // leaves the other texts to be set.
    if (QAbstractButton *close = titleBar() ? titleBar()->titleButton(4) : nullptr)
        close->setToolTip(tr("关闭"));
    setWindowTitle(tr("批量添加"));
    m_selectionTitle->setText(tr("1.箱体选择"));
    m_sizeTitle->setText(tr("2.屏体大小"));
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
    m_selection->updateLanguage();
    m_size->updateLanguage();
}

void AddCabinetsDialog::accept()
{
    // Emptied first, so that accepting a second time, or a list handed in by setPcreateParam, does
    // not add to the result.
    m_param.cabinets.clear();
    const QString name = CabinetSelectionFrame::typeName(m_selection->getCurrentType());
    // Searches the records the frame offers for the chosen type's name and takes the first match,
    // so the list ends up with one record. Without a match it stays empty and the dialog is
    // accepted all the same; the caller has to expect that.
    for (CabinetData *record : m_selection->getCurrentCabinetInfo()) {
        if (record->getCabinet() == name) {
            m_param.cabinets.append(record);
            break;
        }
    }
    // The casts keep the low 16 bits, so the counts have to stay within 65535.
    m_param.columns = quint16(m_size->getCabinetCol());
    m_param.rows = quint16(m_size->getCabinetRow());
    QDialog::accept();
}
