#include "mainwindow/statusbarwidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>

namespace {

// The message area: 1000 px wide where the window has them; in a narrower
// window it gives way, so that the port-load area beside it stays whole
// (the message shows cut, the whole of it as tool tip).
class MessageArea : public QWidget
{
public:
    static constexpr int Width = 1000;
    using QWidget::QWidget;
    QSize sizeHint() const override { return QSize(Width, QWidget::sizeHint().height()); }
};

} // namespace

void Ui_StatusBarWidget::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("StatusBarWidget"));
    form->resize(1350, 46);
    form->setWindowTitle(QStringLiteral("Form"));
    form->setStyleSheet(QString());
    horizontalLayout_2 = new QHBoxLayout(form);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    widget_left = new MessageArea(form);
    widget_left->setObjectName(QStringLiteral("widget_left"));
    widget_left->setMaximumWidth(MessageArea::Width);
    horizontalLayout->addWidget(widget_left);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    widget_right = new QWidget(form);
    widget_right->setObjectName(QStringLiteral("widget_right"));
    widget_right->setMinimumWidth(336);
    widget_right->setMaximumWidth(336);
    widget_right->setStyleSheet(QString());
    horizontalLayout->addWidget(widget_right);
    horizontalLayout_2->addLayout(horizontalLayout);
}

StatusBarWidget::StatusBarWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_StatusBarWidget)
{
    ui->setupUi(this);
}

StatusBarWidget::~StatusBarWidget()
{
    delete ui;
}
