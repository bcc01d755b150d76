/*
 * Sets up the title bar and the bottom button row that derived dialogs share. The constructor
 * hides the inherited buttons, and setButtonRow then replaces the contents of the same layout, so
 * it can be called again with another set of buttons.
 */
#include "seamdialogbase.h"

#include <titlebar.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QIcon>
#include <QLayoutItem>
#include <QPushButton>

SeamDialogBase::SeamDialogBase(QWidget *parent) : OrvantaSpace::BareDialog(parent, Qt::WindowFlags())
{
    updateFrameLanguage();
    titleBar()->setTitleButtonIcon(OrvantaSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(OrvantaSpace::TitleBar::CustomButton, false);
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
}

SeamDialogBase::~SeamDialogBase() = default;

void SeamDialogBase::setButtonRow(const QList<QWidget *> &buttons, const QMargins &margins, int spacing)
{
    QBoxLayout *row = buttonLayout();
    // Only the layout items go; the widgets they held stay with the dialog.
    while (QLayoutItem *item = row->takeAt(0))
        delete item;
    row->setContentsMargins(margins);
    row->setSpacing(spacing);
    // The stretch comes first and takes the spare width, which pushes the buttons to the right end
    // of the row.
    row->addStretch();
    for (QWidget *button : buttons)
        row->addWidget(button);
}

void SeamDialogBase::updateFrameLanguage()
{
    // The title bar may have no such button, hence the test before it is used.
    if (QAbstractButton *close = titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton))
        close->setToolTip(tr("关闭"));
}
