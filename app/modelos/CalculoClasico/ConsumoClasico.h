#pragma once
// The expected dry-matter intake of one animal of a classic diet, kg per day.

#include "modelos/userDieta.h"

namespace ralvenix {

// By the diet's type code (exact): "GE" 2.5 % of the live weight, "OVI" 4 %, "GL" and
// "BUF" 2 % plus 0.33 kg per litre of milk; another code keeps the diet's `CMS`. Rounded
// to two decimals as written (an exact half rounds up; 401 × 0.025 is stored just above
// 10.025 and gives 10.03). A value that is not finite stays as it is.
double cmsDietaClasica(const UserDieta& dieta);

}  // namespace ralvenix
