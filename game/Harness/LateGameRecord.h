#pragma once

#include "DataBase/DataBaseID.h"
#include "Json/J_Data.h"

// A late-game player's record over `content`, as play could leave it: a full bag of 200 pieces
// of every kind of equipment with one of each worn slot on, every stage cleared, every part
// unlocked, every profession and companion half-way up, skills at their top and a party of
// three. The benchmarks store and read it; a test loads it as a real save.
J_Data LateGameRecord(const DataBaseID& content);
