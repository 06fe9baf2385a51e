// planted for the census of state (ctest state_check_plants)
#pragma once
extern int listed_count;                  // a declaration: not counted
inline int header_count;                  // no row: fails
const char *said(int n);
