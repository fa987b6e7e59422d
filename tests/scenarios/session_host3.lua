-- The whole session of use under a version 3 host.
require("whole_session")(0x0300)
