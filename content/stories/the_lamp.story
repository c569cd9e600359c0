LoadNpc nid=203003 nname=marlow pin_id=300005 &
BlinkMove nname=main pin_id=300002 fd=4 &
CameraFocus pin_id=300002 time=600
NpcMove nname=marlow pin_id=300004 fd=2
ShowPicture icon=300003 tid=300003 vis=true hc=true &
TimeDelay dt=2600
ShowPicture vis=false
AVGConversation convid=301050
# These mark where a chapter ends, and do nothing.
TakeTask tid=10010 &
StagePattern &
None &
ObjFadeOut NpcName=marlow ftime=500 &
UIVisible vis=true
