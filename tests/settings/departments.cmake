# The department records and a till's department links; the printer statements on SQL Server.
pw_add_test(NAME test_department_data SOURCES test_department_data.cpp LIBS pw_settings)
