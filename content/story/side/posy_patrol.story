@Patrol 42 keeper=posy

- bg=shore music=CAPER sound=Wind: Posy came on patrol with a bundle of sticks and the look of a person with no intention of patrolling. | 波茜来巡滩时夹着一捆细棍，一脸压根没打算巡滩的神情。
posy laugh: Guess what we get most of, duck. After umbrellas. Hankies! Nine hundred and six! | 猜猜什么漂来得最多，小鸭子。雨伞不算。手帕！九百零六条！
posy: All dropped off the backs of boats, by people waving. Nobody ever comes for them. Well, would you? | 全是人们在船尾挥手时掉的。从来没人来领。换你，你会来吗？
me: I wouldn't know. I don't stay for the waving. | 我不知道。我从不待到挥手那一步。
posy wry: No, you've the wrists of someone who doesn't. Hold this. | 看得出来，你这手腕就不像挥过的。拿着。
-: She shook out the bundle. It was taller than she was, and every patch of it glimmered. | 她把那捆东西一抖。比她人还高，每一块补丁都泛着微光。
posy 2: They get ever so damp, in the drawer. All that goodbye. So I air them. Run! | 它们在抽屉里潮得厉害，全是离别捂的。所以我带它们透透气。跑！
- rush: I ran. The kite hit me twice, ploughed a furrow, and then thought better of it. | 我撒腿就跑。风筝撞了我两下，在沙上犁出一道沟，然后忽然想通了。
- pic=cha_2_Patrol music=GLIMMER: It went up like a stained-glass window let off work. Posy took the string and leaned back on her heels. | 它飞了起来，像一扇放了假的彩绘玻璃窗。波茜接过线，脚跟抵着沙往后仰。
posy: Put your wrist on the string. Just there, above the glove. It's not touching, it's only string. | 把手腕贴在线上。就那儿，手套上面一点。这不算碰，只是根线嘛。
- sound=Chime: I'd braced for grief. What came down the line was "Write soon!" and "Wear your vest!" and "I can still see you!" | 我做好了难过的准备。可顺着线传下来的是“早点写信！”“记得穿背心！”“我还看得见你！”
posy: See? People think it's the sad bit. It's only love with its arm out. | 瞧见没？人人都当这是伤心的那一段。其实那只是爱，伸长了胳膊。
- pic=off show=posy: Far out, the mail boat was passing. Someone at the rail had seen the kite. | 远处，邮船正好驶过。栏杆边有人看见了风筝。
* posy+15: Wave, with my whole arm. | 抡起整条胳膊挥手。
  -: I felt a perfect fool. The speck at the rail waved back, and went on waving, and so did I. | 我觉得自己傻透了。栏杆边那个小点也挥起手来，挥个不停，我也是。
  posy laugh twinkle: There! Bit stiff in the elbow, but we can let that out. | 这就对啦！胳膊肘有点紧，回头给你放一放。
* posy+5: Take the string so she can wave. | 接过线，好让她挥手。
  -: She waved with both arms and most of her hair. The string hummed in my hands. | 她两条胳膊连同大半头卷发一起挥了起来。线在我手里嗡嗡作响。
  posy smile: That one was from both of us. You can do your own next time. | 这一下算咱俩的。下回你自己来。
me: What do we put in the patrol book? | 巡滩簿上怎么写？
posy wry reward=9110: "Nine hundred and six items inspected." From below. | “已检视物品九百零六件。”从底下检视的。
