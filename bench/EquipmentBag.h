#pragma once

#include <cstdint>

#include "Json/J_Data.h"

// A save record whose bag holds `pieces` pieces of the shipped equipment, one kind after
// another, none worn.
J_Data EquipmentBag(std::int64_t pieces);
