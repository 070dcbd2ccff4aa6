#pragma once

#include <ostream>
#include <string>
#include <vector>

// "sim battle STAGE_ID [--save FILE] [--runs N] [--seed S]" and
// "sim progress [--hours H] [--seed S]", the arguments after "sim"; the exit status.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
