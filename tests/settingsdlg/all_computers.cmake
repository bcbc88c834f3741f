# The All Computers pages of the settings dialog: store, head office, program and network.
pw_add_test(NAME test_all_computers_pages SOURCES test_all_computers_pages.cpp settings_fixture.h
  LIBS pw_settingsdlg pw_kitchen pw_demodb)
