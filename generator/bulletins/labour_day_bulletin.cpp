#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin labourDayBulletin = {
    {"LabourDay"},
    {"LabourDay\033[0m"},
    {
     "!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c01",
     "!|Y06000700|@2Y07L a b o r  D a y|c09|@2X08L a b o r  D a y|c03|@2W09L\\",
     " a b o r  D a y|c0B|@2V0AL a b o r  D a y|c0F|@2T0BL a b o r  D a y",
     "!|c09|Y06000100|@360AHappy...|#|#|#",
    }};

}  // namespace jubilaire
