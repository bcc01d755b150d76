/*
 * Paints a repeating ramp from black to a chosen colour and provides the page that picks the
 * ramp's length and colour. A choice ends in levelChosen or colorChosen, which update the page's
 * fields and hand both values to the drawer. The drawer marks itself active and asks the window to
 * repaint; the window's paint handler then calls draw. The page reads colour and level from the
 * settings on construction and writes them back on destruction.
 */
#include "gradualchange.h"

#include "colorbuttons.h"
#include "commonhelper.h"
#include "controlsutil.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSettings>

namespace {
const QString ColorKey = QStringLiteral("/setting/gradualChangeColor");
const QString LevelKey = QStringLiteral("/setting/gradualChangeColorLevel");
// Indexed like levelButtons: 32, 64, 128 and 256. The texts are translation keys in setupUi and
// leave levelChosen untranslated.
const char *const LevelTexts[4] = {"32级", "64级", "128级", "256级"};
} // namespace

GradualChange::GradualChange(QWidget *drawWidget)
    : DrawerBase(drawWidget)
{
}

void GradualChange::draw(bool paint)
{
    if (!paint || !drawWidget)
        return;
    // Qt lets a widget be painted only inside its paint event and by one painter at a time, so the
    // caller must have no painter of its own active on the window.
    QPainter painter(drawWidget);
    // The ramp is m_level pixels long and RepeatSpread starts it again after that: a window 1024
    // wide shows 4 ramps at level 256 and 32 at level 32.
    QLinearGradient gradient(QPointF(0, 0), QPointF(m_level, 0));
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, m_color);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    // The default pen draws an outline. For a window 200 wide it falls on columns -1 and 200, just
    // outside the visible 0 to 199, so no black frame shows.
    const QRect rect(-1, -1, drawWidget->width() + 1, drawWidget->height() + 1);
    painter.drawRects(&rect, 1);
}

void GradualChange::slot_gradualChangeColor(short level, const QColor &color)
{
    active = true;
    m_level = level;
    m_color = color;
    if (drawWidget)
        drawWidget->update();
}

void Ui_GradualChangeCtrlWidget::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("GradualChangeCtrlWidget"));
    form->resize(585, 192);
    form->setMaximumSize(585, 192);
    form->setWindowTitle(QCoreApplication::translate("GradualChangeCtrlWidget", "Form"));
    horizontalLayoutWidget = new QWidget(form);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(43, 100, 511, 41);
    horizontalLayout_2 = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    static const char *const names[4] = {"buttonFirstLevel", "buttonSecondLevel", "buttonThirdLevel",
                                         "buttonFirthLevel"};
    for (int i = 0; i < 4; ++i) {
        levelButtons[i] = new QPushButton(horizontalLayoutWidget);
        levelButtons[i]->setObjectName(QLatin1String(names[i]));
        levelButtons[i]->setText(QCoreApplication::translate("GradualChangeCtrlWidget", LevelTexts[i]));
        horizontalLayout_2->addWidget(levelButtons[i]);
    }
    makeColorButtonRow(form, &layoutWidget_2, &horizontalLayout_7, colorButtons);
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(20, 70, 551, 2);
    label->setFixedHeight(2);
    label->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
}

GradualChangeCtrlWidget::GradualChangeCtrlWidget(QWidget *drawWidget, QSettings *settings,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_GradualChangeCtrlWidget)
    , m_drawer(drawWidget)
{
    m_ui->setupUi(this);
    m_settings = settings;
    m_colorIndex = 0;
    for (QPushButton *button : m_ui->levelButtons)
        button->setObjectName(QStringLiteral("levelPushBtn"));
    // Connected before the stored colour is checked, so that the toggled signal reaches
    // colorChosen and the drawer gets the colour.
    initConnection();
    initGradualChangeStatus();
}

GradualChangeCtrlWidget::~GradualChangeCtrlWidget()
{
    saveGradualChangeInfo();
    delete m_ui;
}

DrawerBase *GradualChangeCtrlWidget::getDrawer()
{
    // The drawer is a member of the page: the pointer lives as long as the page and must not be
    // deleted.
    return &m_drawer;
}

void GradualChangeCtrlWidget::initConnection()
{
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton *button : m_ui->colorButtons)
        group->addButton(button);
    connect(m_ui->levelButtons[0], &QPushButton::clicked, this,
            &GradualChangeCtrlWidget::slot_changeGradualColorFirst);
    connect(m_ui->levelButtons[1], &QPushButton::clicked, this,
            &GradualChangeCtrlWidget::slot_changeGradualColorSecond);
    connect(m_ui->levelButtons[2], &QPushButton::clicked, this,
            &GradualChangeCtrlWidget::slot_changeGradualColorThird);
    connect(m_ui->levelButtons[3], &QPushButton::clicked, this,
            &GradualChangeCtrlWidget::slot_changeGradualColorFirth);
    using Slot = void (GradualChangeCtrlWidget::*)();
    // The order must match colorButtons and the indexes of BaseColors, since slot i passes i to
    // colorChosen.
    const Slot colorSlots[7] = {&GradualChangeCtrlWidget::slot_changeGradualColorRed,
                           &GradualChangeCtrlWidget::slot_changeGradualColorGreen,
                           &GradualChangeCtrlWidget::slot_changeGradualColorBlue,
                           &GradualChangeCtrlWidget::slot_changeGradualColorWhite,
                           &GradualChangeCtrlWidget::slot_changeGradualColorYellow,
                           &GradualChangeCtrlWidget::slot_changeGradualColorCyan,
                           &GradualChangeCtrlWidget::slot_changeGradualColorPurple};
    for (int i = 0; i < 7; ++i) {
        // toggled also fires for the button that loses its check: switching from red to green runs
        // colorChosen(0), then colorChosen(1), and the last call leaves green set. clicked follows
        // toggled and is not emitted by setChecked, so signal_selectColorChanged carries the new
        // colour and stays silent while settings are restored.
        connect(m_ui->colorButtons[i], &QPushButton::toggled, this, colorSlots[i]);
        connect(m_ui->colorButtons[i], &QPushButton::clicked, this,
                &GradualChangeCtrlWidget::slot_updateSelectedColor);
    }
}

void GradualChangeCtrlWidget::initGradualChangeStatus()
{
    if (!m_settings)
        return;
    // The colour is stored as a QColor and read back as its name, such as #ff0000; a missing entry
    // means red.
    const QString colorText = m_settings->value(ColorKey).toString();
    const QColor color = colorText.isEmpty() ? QColor(Qt::red) : QColor(colorText);
    slot_changeSelectedGradualColor(color);
    m_colorIndex = CommonHelper::getColorIndex(color);
    // A missing entry gives 256, 1000 is cut to 256, and text that is no number reads as 0 and
    // becomes 32; 100 stays 100. The drawer gets this level with the next slot_gradualChangeColor
    // call.
    const QString levelText = m_settings->value(LevelKey).toString();
    // A stored level is taken within the levels the page offers, so that a
    // broken settings file cannot ask for an empty or reversed ramp.
    m_level = levelText.isEmpty() ? short(256) : short(qBound(32, levelText.toInt(), 256));
}

void GradualChangeCtrlWidget::saveGradualChangeInfo()
{
    if (!m_settings)
        return;
    m_settings->setValue(ColorKey, m_color);
    m_settings->setValue(LevelKey, int(m_level));
}

void GradualChangeCtrlWidget::updateLanguage()
{
    setColorButtonTexts(m_ui->colorButtons);
    const QString levels[4] = {tr("32级"), tr("64级"), tr("128级"), tr("256级")};
    for (int i = 0; i < 4; ++i) {
        QPushButton *button = m_ui->levelButtons[i];
        // The row's layout keeps each button as wide as its text.
        const int whole = Controls::buttonWidthFor(button, levels[i]);
        // The minimum stops the layout from squeezing the button; the resize below acts at once,
        // before the layout's next pass.
        button->setMinimumWidth(whole);
        if (button->width() < whole)
            button->resize(whole, button->height());
        CommonHelper::setQPushButtonText(button, levels[i]);
    }
}

void GradualChangeCtrlWidget::levelChosen(short level, const char *text)
{
    m_level = level;
    // The level's own text, untranslated: the test window shows it as the
    // grey level.
    emit signal_greyChanged(QString::fromUtf8(text));
    m_drawer.slot_gradualChangeColor(m_level, m_color);
    m_gradualSelect = true;
}

void GradualChangeCtrlWidget::slot_changeGradualColorFirst() { levelChosen(32, LevelTexts[0]); }
void GradualChangeCtrlWidget::slot_changeGradualColorSecond() { levelChosen(64, LevelTexts[1]); }
void GradualChangeCtrlWidget::slot_changeGradualColorThird() { levelChosen(128, LevelTexts[2]); }
void GradualChangeCtrlWidget::slot_changeGradualColorFirth() { levelChosen(256, LevelTexts[3]); }

void GradualChangeCtrlWidget::colorChosen(int index)
{
    m_color = BaseColors::color(index);
    m_colorIndex = index;
    m_drawer.slot_gradualChangeColor(m_level, m_color);
    // A call that finds m_firstSelect nonzero just clears it and leaves m_gradualSelect as it was;
    // levelChosen sets m_gradualSelect without this test.
    if (m_firstSelect == 0)
        m_gradualSelect = true;
    m_firstSelect = 0;
}

void GradualChangeCtrlWidget::slot_changeGradualColorRed() { colorChosen(0); }
void GradualChangeCtrlWidget::slot_changeGradualColorGreen() { colorChosen(1); }
void GradualChangeCtrlWidget::slot_changeGradualColorBlue() { colorChosen(2); }
void GradualChangeCtrlWidget::slot_changeGradualColorWhite() { colorChosen(3); }
void GradualChangeCtrlWidget::slot_changeGradualColorYellow() { colorChosen(4); }
void GradualChangeCtrlWidget::slot_changeGradualColorCyan() { colorChosen(5); }
void GradualChangeCtrlWidget::slot_changeGradualColorPurple() { colorChosen(6); }

void GradualChangeCtrlWidget::slot_updateSelectedColor()
{
    emit signal_selectColorChanged(m_color);
}

void GradualChangeCtrlWidget::slot_changeSelectedGradualColor(const QColor &color)
{
    const int index = BaseColors::indexOf(color);
    if (index < 0)
        return;
    m_ui->colorButtons[index]->setChecked(true);
    // Needed when the button was checked already: setChecked then emits nothing and colorChosen
    // does not run.
    m_color = color;
}

void GradualChangeCtrlWidget::slot_changeColorByPageDown()
{
    // Uses m_colorIndex as it stands and does not step it. Indexes 0 to 3, red to white, are
    // accepted; 4 to 6, yellow to purple, leave the ramp unchanged.
    if (m_colorIndex < 0 || m_colorIndex > 3)
        return;
    slot_changeSelectedGradualColor(BaseColors::color(m_colorIndex));
    // A colour that was checked already toggles nothing; the step must
    // still show the ramp at the level the page keys set.
    m_drawer.slot_gradualChangeColor(m_level, m_color);
}
