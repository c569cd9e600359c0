LoadNpc nid=203002 nname=alder pin_id=300003 &
BlinkMove nname=main pin_id=300002 fd=4 &
CameraFocus pin_id=300002 time=600
NpcMove nname=alder pin_id=300004 fd=2
AVGConversation convid=301030
ShowChoosing ep=300010 pn=basket s1=300011 s2=300012 s3=300013 s4=300014
ObjFadeOut NpcName=alder ftime=500
