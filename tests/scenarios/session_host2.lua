-- The whole session of use under a version 2 host.
require("whole_session")(0x0200)
