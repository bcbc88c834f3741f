# The SQL layer: connection strings, queries, commands and dialects.
pw_add_test(NAME test_connection_string SOURCES test_connection_string.cpp secret_strings.h fake_tds_server.h LIBS pw_sql Qt6::Network)
pw_add_test(NAME test_sql SOURCES test_sql.cpp LIBS pw_sql)
