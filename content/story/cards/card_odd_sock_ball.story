@Card 42021

- bg=mending_room music=CAPER: Posy had spent a week trying to pair the three hundred and six socks. She had made no pairs and two enemies. | 波茜花了一个星期给那三百零六只袜子配对。一双没配成，倒跟其中两只结了仇。
posy sad: They just lie there, duck. Each one thinking it's half of something. | 它们就那么躺着，小鸭子。每一只都觉得自己只是半个。
posy surprise !: What they need is to get out and meet people. | 它们需要的是出去见见人。
- fade bg=hall: The invitations said: Eight o'clock, no shoes, and anyone who matches will be turned away. | 请柬上写着：八点，不许穿鞋，两脚成双者谢绝入内。
odile evade: They are being worn over stockings, so it is technically storage. | 是套在长袜外面穿的，所以严格来说，这算存放。
-: Glimmer comes through wool a little. My left foot had been a postman's. My right had done ballet. | 微光多少会透过毛线。我的左脚当过邮差，右脚跳过芭蕾。
teo laugh: Mine are a sailor and a toddler! I keep falling over in time to the sea! | 我这两只是水手和刚学步的娃娃！我一直跟着海浪的拍子摔跤！
bram sweat: Left one tangos. Not my doing. | 左边这只会探戈。不关我事。
posy laugh 2: {0}! Come on, I've got a bishop and a goalkeeper! | {0}！来呀，我这儿是一位主教加一个守门员！
*: Lead with the ballet foot. | 先迈芭蕾那只脚。
  -: I rose on one toe, and delivered her to the wrong address. She blessed me and dived. | 我踮起一只脚尖，把她投递到了错误的地址。她为我赐了福，然后飞身一扑。
*: Lead with the postman. | 先迈邮差那只脚。
  -: We called at every corner of the hall, twice, with a small leap at each. She saved me from the stairs. | 我们把门厅每个角落都走访了两遍，每到一处还轻轻一跃。她在楼梯口把我扑救了下来。
- fade bg=hall music=GLIMMER: By midnight every sock had had a turn. We pegged them up the stair rail to cool, all anyhow. | 到半夜，每只袜子都上过场了。我们把它们胡乱夹在楼梯扶手上晾着。
-: They were brighter than before. Here and there, a stripe was leaning on a spot. | 它们比先前亮多了。这儿那儿，总有一只条纹的靠在一只圆点的身上。
posy smile: Not a pair among them. | 没有一双是成对的。
-: She looked at the other four, asleep in a heap on the stairs, and then at me. | 她看了看在楼梯上睡成一堆的另外四个人，又看了看我。
posy closed: Keeps your feet just as warm, though, doesn't it? | 可脚还是一样暖和，对吧？
