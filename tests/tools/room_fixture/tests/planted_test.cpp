// planted for the census of makers (ctest room_check_plants); not compiled
TEST(Planted, ItExists) {}
