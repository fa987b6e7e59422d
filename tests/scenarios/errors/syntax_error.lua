-- A script that does not parse.
local f = Form{ Caption="Broken" }
if then
