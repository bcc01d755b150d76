#pragma once

#include <QMetaType>

// How the scene aligns the selected cabinets.
enum CabinetAlignMentType {
    CabinetAlignLeft = 0,
    CabinetAlignRight = 1,
    CabinetAlignTop = 2,
    CabinetAlignBottom = 3,
    CabinetAlignVerCenter = 4,
    CabinetAlignHorCenter = 5,
};
Q_DECLARE_METATYPE(CabinetAlignMentType)
