/*
 * Builds the source mapping dialog and ties its canvas, position fields and background settings
 * together. Positions travel both ways: a typed value goes to the canvas, and a position reported
 * by the canvas goes into the fields with their signals blocked, so that showing it does not count
 * as typing. The background is driven by the combo box, whose change slot restyles the select
 * button, updates the canvas and records the type. Saved colour and path must therefore be set
 * before the saved type. Confirming emits the results before the dialog is accepted, while
 * cancelling emits neither of its two signals.
 */
#include "sourcemapdialog.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicelabels.h"
#include "dialogchooser.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "screeninfoindevice.h"
#include "sourcemaplog.h"
#include "sourceview.h"
#include "uifont.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <safepicture.h>

// The tool button pictures live in this static library's resources, which
// the linker keeps only when something refers to them.
static void initSourceMapResources()
{
    // Q_INIT_RESOURCE declares an outside function and does not work inside a namespace, which is
    // why this helper stands above the unnamed one.
    Q_INIT_RESOURCE(sourcemap);
}

namespace {
// The font macro is a string literal that the compiler joins with its neighbours, so it has to
// stay a literal for this to build.
const char *const LabelStyle = "QLabel{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}";
const char *const PanelStyle = "QFrame{background:rgb(69,69,69);}";
constexpr int SelectWidth = 50; // the select button at its narrowest
} // namespace

sourceMapDialog::sourceMapDialog(QWidget *parent, double sourceWidth, double sourceHeight)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_sourceWidth(sourceWidth)
    , m_sourceHeight(sourceHeight)
{
    // Comes before the buttons are made, since their style sheets refer to pictures in these
    // resources.
    initSourceMapResources();
    setWindowTitle(tr("源映射"));
    setMinimumSize(960, 700);
    resize(960, 700);
    // The first selector matches the class name known to Qt's meta-object system; renaming the
    // class without changing this text would lose the background.
    setStyleSheet(QStringLiteral(
        "sourceMapDialog{background:rgb(56,56,56);color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}"
        "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";"
        "border:1px solid rgb(30,30,34);}"));

    // Tool bar.
    auto *toolFrame = new QFrame(this);
    toolFrame->setStyleSheet(QString::fromLatin1(PanelStyle));
    m_zoomInButton = makeToolButton(tr("放大"), QStringLiteral("toolbar/zoomIn_normal.png"),
                                    QStringLiteral("toolbar/zoomIn_hover.png"),
                                    QStringLiteral("toolbar/zoomIn_pressed.png"),
                                    QStringLiteral("toolbar/zoomIn_disabled.png"));
    m_zoomOutButton = makeToolButton(tr("缩小"), QStringLiteral("toolbar/zoomOut_normal.png"),
                                     QStringLiteral("toolbar/zoomOut_hover.png"),
                                     QStringLiteral("toolbar/zoomOut_pressed.png"),
                                     QStringLiteral("toolbar/zoomOut_disabled.png"));
    m_oneToOneButton = makeToolButton(QStringLiteral("1:1"), QStringLiteral("graphicsBackup/1-1_normal.png"),
                                      QStringLiteral("graphicsBackup/1-1_hover.png"),
                                      QStringLiteral("graphicsBackup/1-1_pressed.png"),
                                      QStringLiteral("graphicsBackup/1-1_disable.png"));
    m_fitButton = makeToolButton(tr("自适应"), QStringLiteral("toolbar/btn_auto_normal.png"),
                                 QStringLiteral("toolbar/btn_auto_hover.png"),
                                 QStringLiteral("toolbar/btn_auto_pressed.png"),
                                 QStringLiteral("toolbar/btn_auto_disable.png"));
    auto *toolLayout = new QHBoxLayout(toolFrame);
    toolLayout->setSpacing(20);
    toolLayout->setContentsMargins(20, 8, 0, 8);
    for (QToolButton *button : {m_zoomInButton, m_zoomOutButton, m_oneToOneButton, m_fitButton}) {
        button->setParent(toolFrame);
        toolLayout->addWidget(button);
    }
    toolLayout->addStretch();

    // Canvas.
    auto *canvasFrame = new QFrame(this);
    canvasFrame->setStyleSheet(QStringLiteral("QFrame{background:rgb(108,108,108);}"));
    m_canvas = new SourceView(canvasFrame, sourceWidth, sourceHeight);
    auto *canvasLayout = new QHBoxLayout(canvasFrame);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvasLayout->setSpacing(0);
    canvasLayout->addWidget(m_canvas);

    // Settings.
    auto *settingsFrame = new QFrame(this);
    // QLabel derives from QFrame, so this background rule reaches the labels in the panel as well.
    settingsFrame->setStyleSheet(QString::fromLatin1(PanelStyle));
    settingsFrame->setFixedWidth(270);
    auto *settings = new QVBoxLayout(settingsFrame);

    auto *deviceRow = new QHBoxLayout;
    deviceRow->addWidget(makeCaption(tr("设备"), true));
    deviceRow->addSpacing(10);
    m_deviceLabel = new LabelEx(settingsFrame);
    m_deviceLabel->setFixedWidth(120);
    m_deviceLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_deviceLabel->setStyleSheet(QString::fromLatin1(LabelStyle));
    // Stands until setCurrentDevice puts in a real name; a null device leaves it in place.
    m_deviceLabel->setText(QStringLiteral("REZ120"));
    deviceRow->addWidget(m_deviceLabel);

    auto smallLabel = [this, settingsFrame](const QString &text) {
        auto *label = new QLabel(text, settingsFrame);
        label->setStyleSheet(QString::fromLatin1(LabelStyle));
        Controls::fitTextColumn({label}, 12);
        return label;
    };
    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(makeCaption(tr("位置"), true));
    positionRow->addSpacing(10);
    positionRow->addWidget(smallLabel(QStringLiteral("X")));
    m_xSpin = new SpinBoxEx(settingsFrame);
    m_xSpin->setFixedWidth(50);
    // A first limit from the source size alone. on_setMappingMaxPos replaces it when the canvas
    // reports a limit.
    m_xSpin->setMaximum(int(sourceWidth));
    positionRow->addWidget(m_xSpin);
    positionRow->addSpacing(5);
    positionRow->addWidget(smallLabel(QStringLiteral("Y")));
    m_ySpin = new SpinBoxEx(settingsFrame);
    m_ySpin->setFixedWidth(50);
    m_ySpin->setMaximum(int(sourceHeight));
    positionRow->addWidget(m_ySpin);
    positionRow->addStretch();

    // Six significant digits without trailing zeros: 1920.0 shows as 1920.
    auto sizeLabel = [settingsFrame](double value) {
        auto *label = new QLabel(QString::number(value, 'g', 6), settingsFrame);
        label->setFixedWidth(50);
        label->setStyleSheet(QString::fromLatin1(LabelStyle));
        return label;
    };
    auto *resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(makeCaption(tr("分辨率"), false));
    resolutionRow->addSpacing(10);
    resolutionRow->addWidget(smallLabel(QStringLiteral("W")));
    resolutionRow->addWidget(sizeLabel(sourceWidth));
    resolutionRow->addSpacing(5);
    resolutionRow->addWidget(smallLabel(QStringLiteral("H")));
    resolutionRow->addWidget(sizeLabel(sourceHeight));
    resolutionRow->addStretch();

    auto *backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(makeCaption(tr("背景"), true));
    backgroundRow->addSpacing(10);
    m_backgroundCombo = new ComboBoxEx(settingsFrame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                       QStringLiteral(":/Resource/Image/combBox/combBox_down.png"),
                                       QStringLiteral(":/Resource/Image/combBox/combBox_disabled.png"));
    m_backgroundCombo->setFixedSize(90, 30);
    m_backgroundCombo->setListViewWidth(150);
    // The item positions are the background type numbers used by the change slot, the select
    // button and the saved settings: 0 default, 1 grid, 2 picture. Reordering them would change
    // the meaning of stored values.
    m_backgroundCombo->insertItem(0, tr("默认"));
    m_backgroundCombo->insertItem(1, tr("网格"));
    m_backgroundCombo->insertItem(2, tr("图片"));
    // Each background's name whole in the field.
    m_backgroundCombo->setFixedSize(Controls::comboWidthFor(m_backgroundCombo, 90), 30);
    // Keeps the drop-down list from being narrower than a field that grew beyond 150 for a long
    // translation.
    m_backgroundCombo->setListViewWidth(qMax(150, m_backgroundCombo->width()));
    backgroundRow->addWidget(m_backgroundCombo);
    backgroundRow->addSpacing(10);
    m_selectButton = new CabinetButton(settingsFrame, CabinetButton::PlainButton);
    m_selectButton->setFixedSize(SelectWidth, 30);
    // The default background has nothing to select, so the button starts hidden and
    // on_currentIndexChanged shows it for types 1 and 2.
    m_selectButton->hide();
    backgroundRow->addWidget(m_selectButton);
    backgroundRow->addStretch();

    // Has to follow the last makeCaption call, because it works on the captions collected so far.
    Controls::fitTextColumn(m_captions, 70);
    for (QHBoxLayout *row : {deviceRow, positionRow, resolutionRow, backgroundRow}) {
        settings->addSpacing(15);
        settings->addLayout(row);
    }
    settings->addStretch();

    // Buttons.
    auto *buttonFrame = new QFrame(this);
    buttonFrame->setStyleSheet(QString::fromLatin1(PanelStyle));
    m_confirmButton = new PushButtonEx(buttonFrame);
    m_confirmButton->setObjectName(QStringLiteral("ActivedPushButton"));
    m_confirmButton->setFixedSize(Controls::buttonWidthFor(m_confirmButton, tr("确定"), 70), 30);
    m_confirmButton->setFocusPolicy(Qt::NoFocus);
    m_confirmButton->setText(tr("确定"));
    m_cancelButton = new PushButtonEx(buttonFrame);
    m_cancelButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cancelButton->setFixedSize(Controls::buttonWidthFor(m_cancelButton, tr("取消"), 70), 30);
    m_cancelButton->setFocusPolicy(Qt::NoFocus);
    m_cancelButton->setText(tr("取消"));
    auto *buttonLayout = new QHBoxLayout(buttonFrame);
    buttonLayout->setSpacing(20);
    buttonLayout->setContentsMargins(0, 10, 20, 10);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_confirmButton);
    buttonLayout->addWidget(m_cancelButton);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(2);
    middle->addWidget(canvasFrame);
    middle->addWidget(settingsFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolFrame);
    layout->addLayout(middle);
    layout->addWidget(buttonFrame);

    connect(m_zoomInButton, &QToolButton::clicked, this, &sourceMapDialog::on_zoomInClicked);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &sourceMapDialog::on_zoomOutClicked);
    connect(m_oneToOneButton, &QToolButton::clicked, this, &sourceMapDialog::on_onePastOneClicked);
    connect(m_fitButton, &QToolButton::clicked, this, &sourceMapDialog::on_fitClicked);
    connect(m_canvas, &SourceView::scaleChanged, this, &sourceMapDialog::on_updateToolBar);
    connect(m_canvas, &SourceView::sourcePosChanged, this, &sourceMapDialog::on_sourcePosChange);
    connect(m_canvas, &SourceView::setMappingMaxPos, this, &sourceMapDialog::on_setMappingMaxPos);
    // Connected after the items are in. Inserting the first item into an empty combo box makes it
    // current and emits the change signal, which would otherwise run the slot during construction.
    connect(m_backgroundCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &sourceMapDialog::on_currentIndexChanged);
    connect(m_selectButton, &QToolButton::clicked, this, &sourceMapDialog::on_selectBtnClicked);
    connect(m_xSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &sourceMapDialog::on_xValueChanged);
    connect(m_ySpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &sourceMapDialog::on_yValueChanged);
    connect(m_confirmButton, &QPushButton::clicked, this, &sourceMapDialog::on_confirmBtnClicked);
    // Goes straight to reject, so neither the offsets nor the background settings are sent.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Gives the button its full text width before the panel is measured below.
    showGreyLook();
    // The settings keep room for the select button with its whole text.
    const QMargins margins = settings->contentsMargins();
    // The row's size hint skips the hidden button, so its width is added by hand. The spacing can
    // be -1 when the style gives no single value, hence the lower bound of 0.
    const int row = backgroundRow->sizeHint().width() + qMax(0, backgroundRow->spacing()) + m_selectButton->width();
    settingsFrame->setFixedWidth(qMax(270, margins.left() + row + margins.right()));
    // Sets the first enabled states, as scale changes made before the connection above did not
    // reach the slot.
    on_updateToolBar();
}

sourceMapDialog::~sourceMapDialog() = default;

void sourceMapDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The fit made when the screens arrived used the canvas's size before
    // the dialog was laid out; fit again once it has its real size.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_canvas->zoomTofit();
    }
}

QToolButton *sourceMapDialog::makeToolButton(const QString &tip, const QString &normal, const QString &hover,
                                             const QString &pressed, const QString &disabled)
{
    // The caller moves the button into the tool bar frame afterwards; the dialog is just its first
    // parent.
    auto *button = new QToolButton(this);
    button->setFixedSize(34, 34);
    button->setToolTip(tip);
    const QString base = QStringLiteral(":/Resource/Image/");
    // The four paths go into one arg call, which fills the places in a single pass, so a percent
    // sign in a path is not taken for another place.
    button->setStyleSheet(QStringLiteral("QToolButton{border-image:url(%1);}"
                                         "QToolButton:hover{border-image:url(%2);}"
                                         "QToolButton:pressed{border-image:url(%3);}"
                                         "QToolButton:disabled{border-image:url(%4);}")
                              .arg(base + normal, base + hover, base + pressed, base + disabled));
    return button;
}

LabelEx *sourceMapDialog::makeCaption(const QString &text, bool centred)
{
    auto *label = new LabelEx(this);
    label->setFixedWidth(70);
    // Both cases align to the right; the flag decides just whether the text is also centred
    // vertically.
    label->setAlignment(centred ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignRight);
    label->setStyleSheet(QString::fromLatin1(LabelStyle));
    label->setText(text);
    // Collected so that the constructor can bring the captions to one common width.
    m_captions << label;
    return label;
}

void sourceMapDialog::setItemInScreenIndex(const QMap<QUuid, QString> &labels)
{
    m_canvas->setItemInScreenIndex(labels);
}

void sourceMapDialog::setLsRectItem(const QList<ScreenInfoInDevice *> &screens)
{
    m_canvas->setLsRectItem(screens);
}

void sourceMapDialog::setCurrentDevice(DeviceBaseInfo *device)
{
    // Without a device the label keeps the text it has.
    if (!device)
        return;
    m_deviceLabel->setText(
        DeviceLabels::nameWithIndex(DeviceLabels::modelName(device->getDevModelID()), device->getDeviceID()));
}

void sourceMapDialog::setBackgroundGridColor(const QColor &color)
{
    // Written before the assignment, so the log shows the colour being replaced, not the new one.
    qCDebug(lcSourceMap) << "m_gridColor:" << m_gridColor;
    m_gridColor = color;
    // The second copy is what chooseColor falls back to when the colour dialog is cancelled. The
    // canvas is not touched here; it gets the colour when the background type is applied.
    m_savedGridColor = color;
}

void sourceMapDialog::setBackgroundImagePath(const QString &path)
{
    // Stored without loading the picture. The change slot reads it, so it must be set before
    // setBackgroundType(2).
    m_imagePath = path;
}

void sourceMapDialog::setBackgroundType(int type)
{
    // Set before the index changes, because setCurrentIndex runs on_currentIndexChanged at once.
    // Without the flag, restoring a saved picture background would open the file dialog.
    if (type == 2)
        m_openingInPicture = true;
    m_backgroundType = type;
    // If the index is already current no signal comes and the slot does not run: type 0 on a new
    // dialog leaves the canvas as constructed.
    m_backgroundCombo->setCurrentIndex(type);
}

void sourceMapDialog::on_zoomInClicked()
{
    m_canvas->zoomIn(2);
}

void sourceMapDialog::on_zoomOutClicked()
{
    m_canvas->zoomOut(2);
}

void sourceMapDialog::on_onePastOneClicked()
{
    m_canvas->restoreView();
}

void sourceMapDialog::on_fitClicked()
{
    m_canvas->zoomTofit();
}

void sourceMapDialog::on_updateToolBar()
{
    // The canvas decides what is possible at its present scale. Fit has no such test and stays
    // enabled.
    m_zoomInButton->setEnabled(m_canvas->canZoomIn());
    m_zoomOutButton->setEnabled(m_canvas->canZoomOut());
    m_oneToOneButton->setEnabled(m_canvas->canRestoreView());
}

void sourceMapDialog::showGreyLook()
{
    // The three looks share one button, so each sets icon, text, width and style anew; otherwise
    // parts of the previous look would remain.
    m_selectButton->setIcon(QIcon());
    m_selectButton->setStyleSheet(
        QStringLiteral("QToolButton{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";background-color:rgb(99,99,99);"
                       "border:2px solid rgb(128,128,128);border-radius:5px; font-family:")
        + DefineCommonData::getNormalFont() + QStringLiteral(";}"));
    // The button grows with the language's text rather than cutting it.
    const QString text = tr("选择图片");
    m_selectButton->setFixedWidth(m_selectButton->widthForText(text, SelectWidth));
    m_selectButton->setText(text);
}

void sourceMapDialog::showPictureLook()
{
    // Back to the narrow width, as the grey look may have widened the button for its text.
    m_selectButton->setFixedWidth(SelectWidth);
    m_selectButton->setStyleSheet(QStringLiteral(
        "QToolButton{background:transparent;color:rgb(210,210,210);border:2px solid rgb(128,128,128);"
        "font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_selectButton->setText(QString());
    const QPixmap picture = SafeFile::readPixmap(m_imagePath);
    m_selectButton->setIcon(QIcon(picture));
    // The icon is asked for at the picture's full size, while the button itself keeps its fixed
    // size.
    m_selectButton->setIconSize(picture.size());
}

void sourceMapDialog::showGridLook()
{
    m_selectButton->setFixedWidth(SelectWidth);
    m_selectButton->setIcon(QIcon());
    m_selectButton->setText(QString());
    // name() gives the colour as hex, so 126,126,126 becomes #7e7e7e. The arg calls belong to the
    // last literal alone and fill the hover rule, which shows the same colour at 0.3 opacity.
    m_selectButton->setStyleSheet(
        QStringLiteral("QToolButton{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";border:2px solid rgb(128,128,128);"
                       "background-color:")
        + m_gridColor.name() + QStringLiteral(";font-family:") + DefineCommonData::getNormalFont()
        + QStringLiteral(";}QToolButton:hover{background-color:rgba(%1,%2,%3,0.3);}")
              .arg(m_gridColor.red())
              .arg(m_gridColor.green())
              .arg(m_gridColor.blue()));
}

void sourceMapDialog::on_currentIndexChanged(int index)
{
    // Grid colour and picture path are kept, so switching back to either background finds the
    // earlier choice.
    if (index == 0) {
        m_selectButton->hide();
        m_selectButton->setText(QString());
        showGreyLook();
        // showGreyLook has just put the text back, so it is cleared a second time.
        m_selectButton->setText(QString());
        m_canvas->setBackgroundMode(DefaultBackground, QColor(126, 126, 126), QString());
        m_backgroundType = 0;
    } else if (index == 1) {
        m_selectButton->show();
        showGridLook();
        m_canvas->setBackgroundMode(GridBackground, m_gridColor, QString());
        m_backgroundType = 1;
    } else if (index == 2) {
        m_selectButton->show();
        // True while a saved picture background is being restored: the stored path is used as it
        // is. When the user picks the entry, a file is asked for instead.
        if (m_openingInPicture) {
            if (m_imagePath.isEmpty())
                showGreyLook();
            else
                showPictureLook();
        } else {
            choosePicture();
        }
        // Used up by one change, so the next switch to the picture entry asks for a file.
        m_openingInPicture = false;
        // Runs after the chooser has closed, so m_imagePath is already the new file, or the old
        // path if the user cancelled.
        m_canvas->setBackgroundMode(PictureBackground, m_gridColor, m_imagePath);
        m_backgroundType = 2;
    }
}

void sourceMapDialog::on_selectBtnClicked()
{
    // Selecting the current entry again does not change the index, so this button is the way to
    // pick another colour or picture. At index 0 the button is hidden and nothing matches.
    const int index = m_backgroundCombo->currentIndex();
    if (index == 1) {
        chooseColor();
        m_canvas->setBackgroundMode(GridBackground, m_gridColor, QString());
        m_backgroundType = 1;
    } else if (index == 2) {
        choosePicture();
        m_canvas->setBackgroundMode(PictureBackground, m_gridColor, m_imagePath);
        m_backgroundType = 2;
    }
}

void sourceMapDialog::chooseColor()
{
    const QColor chosen = DialogChooser::color(QColor(0, 0, 255), this, QString());
    // A cancelled colour dialog gives an invalid colour. The saved colour is then restored, or the
    // present one kept if none was saved.
    if (chosen.isValid()) {
        m_gridColor = chosen;
        m_savedGridColor = chosen;
    } else {
        m_gridColor = m_savedGridColor.isValid() ? m_savedGridColor : m_gridColor;
    }
    // Needed after either outcome, since the button's style sheet holds the colour as text and
    // does not follow m_gridColor.
    showGridLook();
}

void sourceMapDialog::choosePicture()
{
    // Takes the focus from the position fields, so that typing there has ended before the file
    // dialog opens.
    m_xSpin->clearFocus();
    m_ySpin->clearFocus();
    const QString file = DialogChooser::openFile(this, tr("打开文件"), tr("图片") + QStringLiteral(" (*.png;*.jpg)"));
    if (!file.isEmpty()) {
        m_imagePath = file;
        showPictureLook();
        if (SafeFile::readPixmap(file).isNull())
            CustomMegBox::waringMessageBox(this, tr("提示"), tr("图片格式不正确"), tr("确定"));
    } else if (!m_imagePath.isEmpty()) {
        showPictureLook();
    } else {
        showGreyLook();
    }
    update();
}

void sourceMapDialog::on_sourcePosChange(int x, int y)
{
    // Showing a rectangle's position is no edit: it moves nothing.
    if (m_xSpin->value() != x) {
        const bool blocked = m_xSpin->blockSignals(true);
        m_xSpin->setValue(x);
        m_xSpin->blockSignals(blocked);
    }
    if (m_ySpin->value() != y) {
        const bool blocked = m_ySpin->blockSignals(true);
        m_ySpin->setValue(y);
        m_ySpin->blockSignals(blocked);
    }
}

void sourceMapDialog::on_xValueChanged(int value)
{
    // Blocks signals sent by the dialog itself, not those of the canvas. Reports from the canvas
    // can still reach on_sourcePosChange and update the fields during the call.
    const bool blocked = blockSignals(true);
    m_canvas->setSourcePosX(value);
    blockSignals(blocked);
}

void sourceMapDialog::on_yValueChanged(int value)
{
    const bool blocked = blockSignals(true);
    m_canvas->setSourcePosY(value);
    blockSignals(blocked);
}

void sourceMapDialog::on_setMappingMaxPos(int x, int y)
{
    // A value cut to the new limit is no typed position: it moves nothing.
    const bool xBlocked = m_xSpin->blockSignals(true);
    const bool yBlocked = m_ySpin->blockSignals(true);
    m_xSpin->setMaximum(x);
    m_ySpin->setMaximum(y);
    m_xSpin->blockSignals(xBlocked);
    m_ySpin->blockSignals(yBlocked);
}

void sourceMapDialog::on_confirmBtnClicked()
{
    // The canvas's pointers are read through below, so the screens must still exist when the
    // dialog is confirmed.
    const QList<ScreenInfoInDevice *> screens = m_canvas->lsRectItem();
    QList<ScreenInfoInDevice *> present;
    for (ScreenInfoInDevice *screen : screens) {
        // The list may hold null entries. They are left out of the minimum, but sendData passes
        // the list on with them.
        if (screen)
            present << screen;
    }
    // Without a screen there is no smallest offset to write.
    if (!present.isEmpty()) {
        // The smallest x and y are found separately: screens at (100,50) and (40,200) give
        // (40,50), a corner where no screen needs to lie.
        int minX = present.first()->x;
        int minY = present.first()->y;
        for (const ScreenInfoInDevice *screen : qAsConst(present)) {
            minX = std::min(minX, screen->x);
            minY = std::min(minY, screen->y);
        }
        emit sendData(screens, QPoint(minX, minY));
    }
    // Sent even when there are no screens, so a change of background alone is kept. Both signals
    // go out before accept, so directly connected receivers have the results when exec returns.
    emit signals_backgroundParaChanged(m_backgroundType, m_gridColor, m_imagePath);
    accept();
}
