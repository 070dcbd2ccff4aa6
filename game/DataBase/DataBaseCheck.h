#pragma once

#include <vector>

#include "DataBase/DataBaseID.h"
#include "Static/ContentError.h"

// Reads every text of every row with the game's own parsers and checks that the ids they name
// exist, so that content errors show up before a player meets them. Returns every error found,
// in list order.
std::vector<ContentError> CheckDataBase(const DataBaseID& db);
