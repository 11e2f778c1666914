#pragma once
// Names of the cases of one list, each used once: a name already taken by an
// earlier case gets the first free " (2)", " (3)", … after it, as the
// load-cases window names the cases it appends. The command line names the
// cases of an envelope by the same rule, so that both write the same names.

#include <string>
#include <vector>

// The names in their order, each made unique against those before it.
std::vector<std::string> UniqueCaseNames(const std::vector<std::string>& names);
