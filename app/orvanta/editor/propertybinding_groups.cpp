// The group fields and the rotation centres of the cabinet panel: the edits
// reach the current screen through its group and centre operations.
#include "propertybinding.h"

#include "sceneview.h"
#include "screeneditorarea.h"
#include "screenscene.h"

// Refused for several groups, which one coordinate cannot place, and also without a panel, whose
// flag tells the two cases apart. The orientation names the edited axis; the zero only fills the
// place of the other.
void PropertyBinding::slot_groupPositionXValueChanged(int x)
{
    ScreenScene *scene = currentScene();
    if (!scene || !m_cabinet || m_cabinet->isSelectGroupMultiple())
        return;
    scene->moveGroup(x, 0, Qt::Horizontal);
    m_cabinet->setFocusGroupX();
}

void PropertyBinding::slot_groupPositionYValueChanged(int y)
{
    ScreenScene *scene = currentScene();
    if (!scene || !m_cabinet || m_cabinet->isSelectGroupMultiple())
        return;
    scene->moveGroup(0, y, Qt::Vertical);
    m_cabinet->setFocusGroupY();
}

// Several groups are allowed here, and the flag tells the scene about them. Without a panel the
// selection counts as a single group.
void PropertyBinding::slot_groupAngleValueChanged(double angle)
{
    if (ScreenScene *scene = currentScene())
        scene->rotateGroupItem(angle, m_cabinet && m_cabinet->isSelectGroupMultiple());
}

// Passes false even when several groups are selected, unlike slot_groupAngleValueChanged.
void PropertyBinding::slot_groupsEditValue(int value)
{
    if (ScreenScene *scene = currentScene())
        scene->rotateGroupItem(value, false);
}

// A missing panel does not stop this edit, in contrast to the position slots: the selection then
// counts as one group.
void PropertyBinding::slot_groupCenterPositionXValueChanged(double x)
{
    ScreenScene *scene = currentScene();
    if (!scene || (m_cabinet && m_cabinet->isSelectGroupMultiple()))
        return;
    scene->moveGroupRotationCenter(x, 0, Qt::Horizontal);
}

void PropertyBinding::slot_groupCenterPositionYValueChanged(double y)
{
    ScreenScene *scene = currentScene();
    if (!scene || (m_cabinet && m_cabinet->isSelectGroupMultiple()))
        return;
    scene->moveGroupRotationCenter(0, y, Qt::Vertical);
}

void PropertyBinding::slot_groupRotatePoint(int point)
{
    if (ScreenScene *scene = currentScene())
        scene->setGroupRotationCenter(point);
}

// The cabinet counterpart asks for several cabinets, a flag separate from the one for groups.
void PropertyBinding::slot_cabinetCenterPositionXValueChanged(double x)
{
    ScreenScene *scene = currentScene();
    if (!scene || (m_cabinet && m_cabinet->isSelectCabinetsMultiple()))
        return;
    scene->moveCabinetRotationCenter(x, 0, Qt::Horizontal);
}

void PropertyBinding::slot_cabinetCenterPositionYValueChanged(double y)
{
    ScreenScene *scene = currentScene();
    if (!scene || (m_cabinet && m_cabinet->isSelectCabinetsMultiple()))
        return;
    scene->moveCabinetRotationCenter(0, y, Qt::Vertical);
}

void PropertyBinding::slot_cabinetRotatePoint(int point)
{
    if (ScreenScene *scene = currentScene())
        scene->setCabinetRotationCenter(point);
}

void PropertyBinding::slot_groupNameChanged(const QString &name)
{
    ScreenScene *scene = currentScene();
    if (!scene || !m_cabinet)
        return;
    // The order of the test matters: with several groups selected setGroupName is never called. In
    // that case, or when the scene refuses the name, the field is emptied so that it does not show
    // a name the group lacks.
    if (m_cabinet->isSelectGroupMultiple() || !scene->setGroupName(name))
        m_cabinet->setEditGroupName(QString());
}

// Passed on for several groups too, whereas a name is not.
void PropertyBinding::slot_groupColorChanged(const QColor &color)
{
    if (ScreenScene *scene = currentScene())
        scene->setGroupColor(color);
}
